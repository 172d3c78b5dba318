// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "EncoderModule.h"

#include "Failure.h"
#include "TerminationSignals.h"

#include <climits>
#include <dlfcn.h>
#include <unistd.h>

namespace conv32 {

namespace {

// The running program's own folder, which holds the modules' folder.
std::string programFolder()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return {};
    }
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

// One module, loaded once a process: the libraries it starts are made to
// stay for the process's life, so it is never closed.
class LoadedModule
{
public:
    explicit LoadedModule(const char* relativePath)
    {
        const std::string folder = programFolder();
        if (folder.empty()) {
            m_problem = "the program's folder is unknown";
            return;
        }
        // Bound lazily, as a program's own libraries are: the image library
        // brings dozens, of which a conversion calls few functions.
        void* handle = ::dlopen((folder + relativePath).c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = ::dlerror();
            m_problem = reason != nullptr ? reason : "it cannot be loaded";
            return;
        }
        const auto start = reinterpret_cast<ModuleStart>(::dlsym(handle, moduleStartSymbol));
        const auto encode = reinterpret_cast<ModuleEncode>(::dlsym(handle, moduleEncodeSymbol));
        if (start == nullptr || encode == nullptr) {
            m_problem = "it has no encoder";
            return;
        }
        // The image library takes over the termination signals as it starts.
        const InheritedSignalDispositions inherited;
        start();
        inherited.restore();
        m_encode = encode;
    }

    ModuleEncode encode() const { return m_encode; }
    const std::string& problem() const { return m_problem; }

private:
    ModuleEncode m_encode = nullptr;
    std::string m_problem;
};

const LoadedModule& moduleFor(const TargetFormat& format)
{
    if (format.extension == ".TIF") {
        static const LoadedModule tiff("modules/conv32-tiff.so");
        return tiff;
    }
    static const LoadedModule imageLibrary("modules/conv32-magick.so");
    return imageLibrary;
}

} // namespace

std::string encodeInModule(const BitmapPixels& pixels, const TargetFormat& format)
{
    const std::string name(format.name);
    const LoadedModule& module = moduleFor(format);
    if (module.encode() == nullptr) {
        throw Failure("cannot encode " + name +
                      ": its encoder's module cannot be loaded: " + module.problem());
    }
    std::string encoded;
    std::string reason;
    if (!module.encode()(pixels, name.c_str(), encoded, reason)) {
        throw Failure("cannot encode " + name + ": " + reason);
    }
    return encoded;
}

} // namespace conv32
