// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "TiffEncoding.h"

#include "converter/EncoderModule.h"
#include "converter/Failure.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <tiffio.h>
#include <type_traits>
#include <vector>

namespace conv32 {

namespace {

// The file libtiff writes: it seeks back to patch offsets, and past the end
// to align its directory, where the gap must read as zeros so that the same
// pixels always give the same bytes.
struct MemoryFile
{
    std::string bytes;
    std::size_t position = 0;
    std::string error;
};

MemoryFile& fileOf(thandle_t handle)
{
    return *static_cast<MemoryFile*>(handle);
}

tmsize_t readNothing(thandle_t, void*, tmsize_t)
{
    return 0;
}

tmsize_t writeAt(thandle_t handle, void* data, tmsize_t size)
{
    MemoryFile& file = fileOf(handle);
    const auto length = static_cast<std::size_t>(size);
    if (file.position + length > file.bytes.size()) {
        file.bytes.resize(file.position + length, '\0');
    }
    std::memcpy(file.bytes.data() + file.position, data, length);
    file.position += length;
    return size;
}

toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    MemoryFile& file = fileOf(handle);
    const toff_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes.size() : 0;
    file.position = static_cast<std::size_t>(base + offset);
    return file.position;
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return fileOf(handle).bytes.size();
}

int mapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t) {}

int keepError(TIFF*, void* userData, const char*, const char* format, va_list arguments)
{
    auto& error = *static_cast<std::string*>(userData);
    if (error.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, arguments);
        error = text;
    }
    return 1; // handled: libtiff prints nothing
}

int ignoreWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct FreeOptions
{
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

struct CloseTiff
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

void writeTags(TIFF* tiff, const BitmapPixels& pixels)
{
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, pixels.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, pixels.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, pixels.hasAlpha ? 4 : 3);
    if (pixels.hasAlpha) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Neighbours' differences compress far better than the samples.
    TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    if (pixels.pixelsPerMeterX > 0 && pixels.pixelsPerMeterY > 0) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(pixels.pixelsPerMeterX / 100.0));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(pixels.pixelsPerMeterY / 100.0));
    }
}

// False once libtiff has reported an error (kept in the file's error).
bool writeRows(TIFF* tiff, const BitmapPixels& pixels)
{
    const std::size_t samples = pixels.hasAlpha ? 4 : 3;
    const std::size_t sourceRowBytes = std::size_t(pixels.width) * 4;
    std::vector<unsigned char> row(std::size_t(pixels.width) * samples);
    for (unsigned y = 0; y < pixels.height; ++y) {
        const unsigned char* source = pixels.rgba.data() + y * sourceRowBytes;
        if (pixels.hasAlpha) {
            std::copy_n(source, sourceRowBytes, row.data());
        } else {
            for (unsigned x = 0; x < pixels.width; ++x) {
                std::copy_n(source + std::size_t(x) * 4, 3, row.data() + std::size_t(x) * 3);
            }
        }
        // The predictor works in place: the row is handed over as a copy.
        if (TIFFWriteScanline(tiff, row.data(), y, 0) != 1) {
            return false;
        }
    }
    return TIFFWriteDirectory(tiff) == 1;
}

} // namespace

std::string encodeTiff(const BitmapPixels& pixels)
{
    MemoryFile file;
    const std::unique_ptr<TIFFOpenOptions, FreeOptions> options(TIFFOpenOptionsAlloc());
    if (!options) {
        throw Failure("out of memory");
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepError, &file.error);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
    {
        const std::unique_ptr<TIFF, CloseTiff> tiff(
            TIFFClientOpenExt("conv32", "wm", &file, readNothing, writeAt, seekTo, closeNothing, sizeOf,
                              mapNothing, unmapNothing, options.get()));
        if (!tiff) {
            throw Failure((file.error.empty() ? std::string("out of memory") : file.error));
        }
        writeTags(tiff.get(), pixels);
        if (!writeRows(tiff.get(), pixels)) {
            throw Failure((file.error.empty() ? std::string("the encoder failed") : file.error));
        }
    }
    return std::move(file.bytes);
}

} // namespace conv32

// libtiff and its compression libraries, as a module the converter loads
// only for TIF (see EncoderModule.h).
extern "C" __attribute__((visibility("default"))) void conv32_module_start() noexcept {}

extern "C" __attribute__((visibility("default"))) bool
conv32_module_encode(const conv32::BitmapPixels& pixels, const char*, std::string& out,
                     std::string& reason) noexcept
{
    try {
        out = conv32::encodeTiff(pixels);
        return true;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    return false;
}

// The exported functions have the types the loader expects.
static_assert(std::is_same_v<decltype(&conv32_module_start), conv32::ModuleStart>);
static_assert(std::is_same_v<decltype(&conv32_module_encode), conv32::ModuleEncode>);
