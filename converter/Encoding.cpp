// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Encoding.h"

#include "Failure.h"

#include <Magick++.h>

namespace conv32 {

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

Magick::Image decodeBitmap(std::string_view bmpBytes)
{
    // The library picks its decoder from the content, so only bytes that are a
    // bitmap by their signature reach it: no other decoder ever runs.
    if (!bmpBytes.starts_with("BM")) {
        throw Failure("source is not a BMP file");
    }
    Magick::Image image;
    try {
        image.magick("BMP");
        image.read(Magick::Blob(bmpBytes.data(), bmpBytes.size()));
    } catch (const Magick::Warning&) {
        // A warning still leaves a whole image behind (a header's file size
        // that disagrees, say); anything worse is an Error.
    } catch (const Magick::Exception& error) {
        throw Failure("source is not a readable BMP file: " + libraryReason(error));
    }
    if (image.columns() == 0 || image.rows() == 0 || !image.magick().starts_with("BMP")) {
        throw Failure("source is not a readable BMP file");
    }
    return image;
}

bool hasTransparency(const Magick::Image& image)
{
    if (!image.matte()) {
        return false;
    }
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    const bool opaque = MagickLib::IsOpaqueImage(image.constImage(), &exception) != 0;
    MagickLib::DestroyExceptionInfo(&exception);
    return !opaque;
}

Magick::Image flattenedOnWhite(const Magick::Image& image)
{
    Magick::Image canvas(Magick::Geometry(image.columns(), image.rows()),
                         Magick::Color(MaxRGB, MaxRGB, MaxRGB));
    canvas.composite(image, 0, 0, Magick::OverCompositeOp);
    return canvas;
}

// The encoder and its settings for one format; `alpha` says whether the
// image handed over carries transparency to keep.
std::string encoderFor(const TargetFormat& format, bool alpha, Magick::Image& image)
{
    const std::string_view ext = format.extension;
    if (ext == ".PNG") {
        // The tens of the quality are the zlib level, the units 5 adaptive row
        // filters. Level 4 instead of the library's 7 (quality 75): on a batch
        // of library buttons it takes 35-45 % less time per button for files
        // 2 % larger; level 5 saves 1.2 % of that size for 10-15 % more time.
        // The units 1-4 leave every row unfiltered here: files 20 % larger.
        image.quality(45);
        // An explicit bit layout, so that the encoder never chooses a palette.
        return alpha ? "PNG32" : "PNG24";
    }
    if (ext == ".BMP") {
        return "BMP3";
    }
    if (ext == ".TIF") {
        image.compressType(Magick::LZWCompression);
        image.defineValue("tiff", "alpha", "unassociated");
        return "TIFF";
    }
    if (ext == ".JPG") {
        image.quality(90);
        image.interlaceType(Magick::NoInterlace);
        MagickLib::CloneString(&image.imageInfo()->sampling_factor, "1x1");
        return "JPEG";
    }
    if (ext == ".PCX") {
        return "PCX";
    }
    image.compressType(Magick::NoCompression);
    return "TGA";
}

// What both ways in have in common: the bitmap's pixels and resolution in the
// library's image, encoded for the target.
std::string encodeImage(Magick::Image image, const TargetFormat& format)
{
    const bool transparent = hasTransparency(image);
    if (transparent && !format.carriesAlpha) {
        image = flattenedOnWhite(image);
    }
    const bool keepAlpha = transparent && format.carriesAlpha;
    image.matte(keepAlpha);
    image.classType(Magick::DirectClass);
    image.type(keepAlpha ? Magick::TrueColorMatteType : Magick::TrueColorType);
    image.depth(8);
    try {
        const std::string encoder = encoderFor(format, keepAlpha, image);
        Magick::Blob encoded;
        image.write(&encoded, encoder);
        return std::string(static_cast<const char*>(encoded.data()), encoded.length());
    } catch (const Magick::Warning&) {
        throw Failure(std::string("cannot encode ") + std::string(format.name) + ": the encoder warned");
    } catch (const Magick::Exception& error) {
        throw Failure(std::string("cannot encode ") + std::string(format.name) + ": " + libraryReason(error));
    }
}

// The image the bitmap reader would have made of these pixels: the same
// pixels, bit depth, page, resolution (the reader keeps a bitmap's pixels a
// metre as pixels a centimetre) and rendering intent.
Magick::Image imageFromPixels(const BitmapPixels& pixels)
{
    if (pixels.width == 0 || pixels.height == 0 ||
        pixels.rgba.size() != std::size_t(pixels.width) * pixels.height * 4) {
        throw Failure("source is not a whole picture");
    }
    Magick::Image image;
    try {
        image.read(pixels.width, pixels.height, pixels.hasAlpha ? "RGBA" : "RGBP", Magick::CharPixel,
                   pixels.rgba.data());
    } catch (const Magick::Exception& error) {
        throw Failure("source cannot be taken in: " + libraryReason(error));
    }
    image.depth(8);
    image.matte(pixels.hasAlpha);
    image.resolutionUnits(Magick::PixelsPerCentimeterResolution);
    image.image()->x_resolution = pixels.pixelsPerMeterX / 100.0;
    image.image()->y_resolution = pixels.pixelsPerMeterY / 100.0;
    image.page(Magick::Geometry(pixels.width, pixels.height));
    if (pixels.srgbForPictures) {
        image.renderingIntent(Magick::PerceptualIntent);
    }
    return image;
}

} // namespace

std::string encodeBitmap(std::string_view bmpBytes, const TargetFormat& format)
{
    return encodeImage(decodeBitmap(bmpBytes), format);
}

std::string encodePixels(const BitmapPixels& pixels, const TargetFormat& format)
{
    return encodeImage(imageFromPixels(pixels), format);
}

} // namespace conv32
