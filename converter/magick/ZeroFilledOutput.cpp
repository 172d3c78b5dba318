// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "ZeroFilledOutput.h"

#include "converter/Failure.h"
#include "converter/UniqueFd.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>

namespace conv32 {

namespace {

struct CloseStream
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseStream>;

// The encoder writes through the stream the image's settings name; the
// setting goes again before the stream does.
class StreamSetting
{
public:
    StreamSetting(Magick::Image& image, std::FILE* stream) : m_image(image)
    {
        m_image.imageInfo()->file = stream;
    }
    ~StreamSetting() { m_image.imageInfo()->file = nullptr; }
    StreamSetting(const StreamSetting&) = delete;
    StreamSetting& operator=(const StreamSetting&) = delete;

private:
    Magick::Image& m_image;
};

std::string readAll(int fd)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        failWithErrno("cannot read the encoded picture back", errno);
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            failWithErrno("cannot read the encoded picture back", got < 0 ? errno : EIO);
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

} // namespace

std::string zeroFilledOutput(Magick::Image& image, const std::string& encoder)
{
    const UniqueFd memory(::memfd_create("conv32-encoded", MFD_CLOEXEC));
    if (!memory.valid()) {
        failWithErrno("cannot make room for the encoded picture", errno);
    }
    const Stream stream(::fdopen(::dup(memory.get()), "w+b"));
    if (!stream) {
        failWithErrno("cannot make room for the encoded picture", errno);
    }
    {
        const StreamSetting setting(image, stream.get());
        // With a stream given, the library opens no file of this name.
        image.write(encoder + ":");
    }
    if (std::fflush(stream.get()) != 0) {
        failWithErrno("cannot write the encoded picture", errno);
    }
    return readAll(memory.get());
}

} // namespace conv32
