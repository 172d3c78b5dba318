// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "JpegEncoding.h"

#include "Failure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace conv32 {

namespace {

constexpr int quality = 90;

// libjpeg reports an error by calling error_exit, which must not return: it
// jumps back to the encoder with the message kept.
struct ErrorManager
{
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    std::array<char, JMSG_LENGTH_MAX> text{};
};

void keepErrorAndJump(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->text.data());
    std::longjmp(errors->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

// The encoder's state and the memory it writes into, freed in any case.
class Compressor
{
public:
    explicit Compressor(ErrorManager& errors)
    {
        m_info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = keepErrorAndJump;
        errors.manager.output_message = ignoreMessage;
    }
    ~Compressor()
    {
        jpeg_destroy_compress(&m_info);
        std::free(m_buffer);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    jpeg_compress_struct& info() { return m_info; }
    unsigned char** buffer() { return &m_buffer; }
    unsigned long* size() { return &m_size; }
    std::string bytes() const { return {reinterpret_cast<const char*>(m_buffer), m_size}; }

private:
    jpeg_compress_struct m_info{};
    unsigned char* m_buffer = nullptr;
    unsigned long m_size = 0;
};

// JFIF keeps the resolution in whole dots an inch (or a centimetre, which
// would make 96 dpi 94.0 or 96.5).
UINT16 dotsPerInch(int pixelsPerMeter)
{
    return static_cast<UINT16>(std::min(std::lround(pixelsPerMeter * 0.0254), 65535L));
}

// Between setjmp and the jump no object with a destructor may begin to live:
// the jump would skip it. Returns false once libjpeg has reported an error.
bool compress(Compressor& compressor, ErrorManager& errors, const BitmapPixels& pixels)
{
    jpeg_compress_struct& info = compressor.info();
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, compressor.buffer(), compressor.size());
    info.image_width = pixels.width;
    info.image_height = pixels.height;
    // The fourth byte of each pixel is skipped by the colour conversion itself.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    info.write_JFIF_header = TRUE;
    if (pixels.pixelsPerMeterX > 0 && pixels.pixelsPerMeterY > 0) {
        info.density_unit = 1;
        info.X_density = dotsPerInch(pixels.pixelsPerMeterX);
        info.Y_density = dotsPerInch(pixels.pixelsPerMeterY);
    }
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = std::size_t(pixels.width) * 4;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const; it only reads the rows.
        JSAMPROW row = const_cast<unsigned char*>(pixels.rgba.data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

std::string encodeJpeg(const BitmapPixels& pixels)
{
    if (pixels.width > JPEG_MAX_DIMENSION || pixels.height > JPEG_MAX_DIMENSION) {
        throw Failure("cannot encode JPG: the picture is too large for the format");
    }
    ErrorManager errors;
    Compressor compressor(errors);
    if (!compress(compressor, errors, pixels)) {
        throw Failure(std::string("cannot encode JPG: ") + errors.text.data());
    }
    return compressor.bytes();
}

} // namespace conv32
