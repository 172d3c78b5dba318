// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The image library's encoders, as a module the converter loads only for the
// formats nothing else writes (see EncoderModule.h).

#include "ZeroFilledOutput.h"
#include "converter/EncoderModule.h"
#include "converter/Failure.h"

#include <Magick++.h>
#include <type_traits>

namespace {

// The library's reason as one short line: "Magick: Improper image header ()
// reported by coders/bmp.c:678 (ReadBMPImage)" becomes "Improper image header".
std::string libraryReason(const Magick::Exception& error)
{
    std::string text = error.what();
    if (const auto origin = text.find(" reported by "); origin != std::string::npos) {
        text.erase(origin);
    }
    if (text.ends_with(" ()")) {
        text.erase(text.size() - 3);
    }
    if (text.starts_with("Magick: ")) {
        text.erase(0, 8);
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// The library reports through these only where no exception can carry the
// reason; the exception then says it, or nothing does.
void ignoreWarning(const MagickLib::ExceptionType, const char*, const char*) {}
void ignoreError(const MagickLib::ExceptionType, const char*, const char*) {}

// The image the bitmap reader would have made of these pixels: the same
// pixels, bit depth, page and resolution (the reader keeps a bitmap's pixels
// a metre as pixels a centimetre).
Magick::Image imageFromPixels(const conv32::BitmapPixels& pixels)
{
    Magick::Image image;
    image.read(pixels.width, pixels.height, pixels.hasAlpha ? "RGBA" : "RGBP", Magick::CharPixel,
               pixels.rgba.data());
    image.depth(8);
    image.matte(pixels.hasAlpha);
    image.resolutionUnits(Magick::PixelsPerCentimeterResolution);
    image.image()->x_resolution = pixels.pixelsPerMeterX / 100.0;
    image.image()->y_resolution = pixels.pixelsPerMeterY / 100.0;
    image.page(Magick::Geometry(pixels.width, pixels.height));
    image.classType(Magick::DirectClass);
    image.type(pixels.hasAlpha ? Magick::TrueColorMatteType : Magick::TrueColorType);
    return image;
}

std::string encoded(const conv32::BitmapPixels& pixels, const std::string& encoder)
{
    Magick::Image image = imageFromPixels(pixels);
    if (encoder == "TGA") {
        image.compressType(Magick::NoCompression);
    }
    try {
        return conv32::zeroFilledOutput(image, encoder);
    } catch (const Magick::Warning&) {
        throw conv32::Failure("the encoder warned");
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) void conv32_module_start() noexcept
{
    Magick::InitializeMagick(nullptr);
    MagickLib::SetWarningHandler(ignoreWarning);
    MagickLib::SetErrorHandler(ignoreError);
    // Callers encode side by side on threads of their own; the library's
    // would only compete with them.
    MagickLib::SetMagickResourceLimit(MagickLib::ThreadsResource, 1);
}

extern "C" __attribute__((visibility("default"))) bool
conv32_module_encode(const conv32::BitmapPixels& pixels, const char* format, std::string& out,
                     std::string& reason) noexcept
{
    try {
        out = encoded(pixels, format);
        return true;
    } catch (const conv32::Failure& failure) {
        reason = failure.what();
    } catch (const Magick::Exception& error) {
        reason = libraryReason(error);
    } catch (const std::exception& error) {
        reason = error.what();
    }
    return false;
}

// The exported functions have the types the loader expects.
static_assert(std::is_same_v<decltype(&conv32_module_start), conv32::ModuleStart>);
static_assert(std::is_same_v<decltype(&conv32_module_encode), conv32::ModuleEncode>);
