// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The image library's encoders, as a module the converter loads only for the
// formats nothing else writes (see EncoderModule.h). Its C interface alone:
// the C++ layer would add its own start-up to the library's.

#include "converter/EncoderModule.h"
#include "converter/Failure.h"
#include "converter/UniqueFd.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <magick/api.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <type_traits>

namespace {

using conv32::Failure;

struct ImageDeleter
{
    void operator()(Image* image) const { ::DestroyImage(image); }
};
struct ImageInfoDeleter
{
    void operator()(ImageInfo* info) const
    {
        info->file = nullptr; // the stream is not the library's to close
        ::DestroyImageInfo(info);
    }
};
struct CloseStream
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// The library's exception, owned.
class Exception
{
public:
    Exception() { GetExceptionInfo(&m_info); }
    ~Exception() { DestroyExceptionInfo(&m_info); }
    Exception(const Exception&) = delete;
    Exception& operator=(const Exception&) = delete;

    ExceptionInfo* get() { return &m_info; }

private:
    ExceptionInfo m_info{};
};

// The library's reason as one short line.
std::string reasonOf(const ExceptionInfo& exception, const char* otherwise)
{
    std::string text = exception.reason != nullptr ? exception.reason : otherwise;
    if (exception.description != nullptr) {
        text += std::string(" (") + exception.description + ")";
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// The image the bitmap reader would have made of these pixels: the same
// pixels, bit depth, page and resolution (the reader keeps a bitmap's pixels
// a metre as pixels a centimetre).
std::unique_ptr<Image, ImageDeleter> imageFromPixels(const conv32::BitmapPixels& pixels)
{
    Exception exception;
    std::unique_ptr<Image, ImageDeleter> image(ConstituteImage(pixels.width, pixels.height,
                                                               pixels.hasAlpha ? "RGBA" : "RGBP", CharPixel,
                                                               pixels.rgba.data(), exception.get()));
    if (!image) {
        throw Failure("the pixels cannot be taken in: " + reasonOf(*exception.get(), "out of memory"));
    }
    image->depth = 8;
    image->matte = pixels.hasAlpha ? MagickTrue : MagickFalse;
    image->units = PixelsPerCentimeterResolution;
    image->x_resolution = pixels.pixelsPerMeterX / 100.0;
    image->y_resolution = pixels.pixelsPerMeterY / 100.0;
    image->page.width = pixels.width;
    image->page.height = pixels.height;
    SetImageType(image.get(), pixels.hasAlpha ? TrueColorMatteType : TrueColorType);
    return image;
}

std::string readAll(int fd)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        conv32::failWithErrno("cannot read the encoded picture back", errno);
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            conv32::failWithErrno("cannot read the encoded picture back", got < 0 ? errno : EIO);
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

// The image as the library's encoder writes it, into an unnamed file in
// memory rather than into one of the library's memory blobs: an encoder that
// seeks past the end before it writes on leaves in a blob whatever the memory
// held, in a file zeros. The same pixels then always give the same bytes.
std::string encoded(const conv32::BitmapPixels& pixels, const std::string& format)
{
    const auto image = imageFromPixels(pixels);
    if (format == "TGA") {
        image->compression = NoCompression;
    }
    const conv32::UniqueFd memory(::memfd_create("conv32-encoded", MFD_CLOEXEC));
    if (!memory.valid()) {
        conv32::failWithErrno("cannot make room for the encoded picture", errno);
    }
    const std::unique_ptr<std::FILE, CloseStream> stream(::fdopen(::dup(memory.get()), "w+b"));
    if (!stream) {
        conv32::failWithErrno("cannot make room for the encoded picture", errno);
    }
    const std::unique_ptr<ImageInfo, ImageInfoDeleter> info(CloneImageInfo(nullptr));
    if (!info) {
        throw Failure("out of memory");
    }
    info->depth = 8;
    info->compression = image->compression;
    // With a stream given, the library opens no file of this name.
    info->file = stream.get();
    const std::string name = format + ":";
    std::strncpy(image->filename, name.c_str(), MaxTextExtent - 1);
    std::strncpy(info->filename, name.c_str(), MaxTextExtent - 1);
    if (WriteImage(info.get(), image.get()) != MagickPass || image->exception.severity >= ErrorException) {
        throw Failure(reasonOf(image->exception, "the encoder failed"));
    }
    if (image->exception.severity >= WarningException) {
        throw Failure("the encoder warned");
    }
    if (std::fflush(stream.get()) != 0) {
        conv32::failWithErrno("cannot write the encoded picture", errno);
    }
    return readAll(memory.get());
}

// The library reports through these only where no exception can carry the
// reason; the exception then says it, or nothing does.
void ignoreWarning(const ExceptionType, const char*, const char*) {}
void ignoreError(const ExceptionType, const char*, const char*) {}

} // namespace

extern "C" __attribute__((visibility("default"))) void conv32_module_start() noexcept
{
    InitializeMagick(nullptr);
    SetWarningHandler(ignoreWarning);
    SetErrorHandler(ignoreError);
    // Callers encode side by side on threads of their own; the library's
    // would only compete with them.
    SetMagickResourceLimit(ThreadsResource, 1);
}

extern "C" __attribute__((visibility("default"))) bool
conv32_module_encode(const conv32::BitmapPixels& pixels, const char* format, std::string& out,
                     std::string& reason) noexcept
{
    try {
        out = encoded(pixels, format);
        return true;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    return false;
}

// The exported functions have the types the loader expects.
static_assert(std::is_same_v<decltype(&conv32_module_start), conv32::ModuleStart>);
static_assert(std::is_same_v<decltype(&conv32_module_encode), conv32::ModuleEncode>);
