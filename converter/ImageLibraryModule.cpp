// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "ImageLibraryModule.h"

#include "Failure.h"
#include "TerminationSignals.h"

#include <climits>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>

namespace conv32 {

namespace {

// The running program's own folder, which holds the module's.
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

// The module, loaded once a process: the library it starts is made to stay
// for the process's life, so the module is never closed.
class LoadedModule
{
public:
    LoadedModule()
    {
        const std::string folder = programFolder();
        if (folder.empty()) {
            m_problem = "the program's folder is unknown";
            return;
        }
        void* handle = ::dlopen((folder + imageLibraryModulePath).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = ::dlerror();
            m_problem = reason != nullptr ? reason : "it cannot be loaded";
            return;
        }
        const auto start = reinterpret_cast<ImageLibraryStart>(::dlsym(handle, imageLibraryStartSymbol));
        const auto encode = reinterpret_cast<ImageLibraryEncode>(::dlsym(handle, imageLibraryEncodeSymbol));
        if (start == nullptr || encode == nullptr) {
            m_problem = "it has no encoder";
            return;
        }
        const InheritedSignalDispositions inherited;
        start();
        inherited.restore();
        m_encode = encode;
    }

    ImageLibraryEncode encode() const { return m_encode; }
    const std::string& problem() const { return m_problem; }

private:
    ImageLibraryEncode m_encode = nullptr;
    std::string m_problem;
};

const LoadedModule& loadedModule()
{
    static const LoadedModule module;
    return module;
}

} // namespace

std::string encodeWithImageLibrary(const BitmapPixels& pixels, const TargetFormat& format)
{
    const std::string name(format.name);
    const LoadedModule& module = loadedModule();
    if (module.encode() == nullptr) {
        throw Failure("cannot encode " + name +
                      ": the image library's module cannot be loaded: " + module.problem());
    }
    std::string encoded;
    std::string reason;
    if (!module.encode()(pixels, name.c_str(), encoded, reason)) {
        throw Failure("cannot encode " + name + ": " + reason);
    }
    return encoded;
}

} // namespace conv32
