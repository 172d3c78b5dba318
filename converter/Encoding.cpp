// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Encoding.h"

#include "Failure.h"
#include "PngEncoding.h"
#include "ZeroFilledOutput.h"

#include <Magick++.h>
#include <cmath>
#include <vector>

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

// The library's encoder and its settings for every format but PNG.
std::string encoderFor(const TargetFormat& format, Magick::Image& image)
{
    const std::string_view ext = format.extension;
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

bool isPng(const TargetFormat& format)
{
    return format.extension == ".PNG";
}

// A decoded bitmap's pixels as 8-bit R, G, B, A, for the PNG encoder.
class ExportedPixels
{
public:
    explicit ExportedPixels(const Magick::Image& image)
        : m_rgba(std::size_t(image.columns()) * image.rows() * 4)
    {
        const MagickLib::Image& decoded = *image.constImage();
        MagickLib::ExceptionInfo exception;
        MagickLib::GetExceptionInfo(&exception);
        const bool done =
            MagickLib::DispatchImage(&decoded, 0, 0, decoded.columns, decoded.rows, "RGBA",
                                     MagickLib::CharPixel, m_rgba.data(), &exception) == MagickPass;
        MagickLib::DestroyExceptionInfo(&exception);
        if (!done) {
            throw Failure("cannot encode PNG: the pixels cannot be read back");
        }
        m_pixels.rgba = m_rgba;
        m_pixels.width = static_cast<unsigned>(decoded.columns);
        m_pixels.height = static_cast<unsigned>(decoded.rows);
        m_pixels.hasAlpha = hasTransparency(image);
        m_pixels.pixelsPerMeterX = pixelsPerMeter(decoded.x_resolution, decoded.units);
        m_pixels.pixelsPerMeterY = pixelsPerMeter(decoded.y_resolution, decoded.units);
        m_pixels.srgbForPictures = decoded.rendering_intent == MagickLib::PerceptualIntent;
    }

    // pixels() points into this object's own buffer.
    ExportedPixels(const ExportedPixels&) = delete;
    ExportedPixels& operator=(const ExportedPixels&) = delete;

    const BitmapPixels& pixels() const { return m_pixels; }

private:
    // The bitmap reader keeps a header's pixels a metre as pixels a centimetre.
    static int pixelsPerMeter(double resolution, MagickLib::ResolutionType units)
    {
        return units == MagickLib::PixelsPerCentimeterResolution
                   ? static_cast<int>(std::lround(resolution * 100.0))
                   : 0;
    }

    std::vector<unsigned char> m_rgba;
    BitmapPixels m_pixels;
};

// What both ways in have in common: the bitmap's pixels and resolution in the
// library's image, encoded for the target.
std::string encodeImage(Magick::Image image, const TargetFormat& format)
{
    if (isPng(format)) {
        return encodePng(ExportedPixels(image).pixels());
    }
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
        return zeroFilledOutput(image, encoderFor(format, image));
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
    if (!pixels.isWhole()) {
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

// The library reports through these only where no exception can carry the
// reason; the exception then says it, or nothing does.
void ignoreWarning(const MagickLib::ExceptionType, const char*, const char*) {}
void ignoreError(const MagickLib::ExceptionType, const char*, const char*) {}

} // namespace

void startEncoding(const char* program)
{
    Magick::InitializeMagick(program);
    MagickLib::SetWarningHandler(ignoreWarning);
    MagickLib::SetErrorHandler(ignoreError);
}

std::string encodeBitmap(std::string_view bmpBytes, const TargetFormat& format)
{
    return encodeImage(decodeBitmap(bmpBytes), format);
}

std::string encodePixels(const BitmapPixels& pixels, const TargetFormat& format)
{
    // The PNG encoder takes the pixels as they are: the library's image would
    // hand back the very same bytes.
    return isPng(format) ? encodePng(pixels) : encodeImage(imageFromPixels(pixels), format);
}

} // namespace conv32
