// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace testsupport {

// The family of bitmapFont().
inline constexpr const char* bitmapFontFamily = "Quorvelle Test Bitmap";

// A font with no outlines at all, only 8 x 11 pixel bitmaps (a box with a
// bar for every printable ASCII character), in the BDF text form FreeType
// reads: what a caption written as paths cannot be made of.
inline QByteArray bitmapFont()
{
    constexpr int first = 32;
    constexpr int last = 126;
    QByteArray font = "STARTFONT 2.1\n"
                      "FONT -quorvelle-test bitmap-medium-r-normal--11-80-96-96-c-80-iso10646-1\n"
                      "SIZE 8 96 96\n"
                      "FONTBOUNDINGBOX 8 11 0 -2\n"
                      "STARTPROPERTIES 7\n"
                      "FAMILY_NAME \"" +
                      QByteArray(bitmapFontFamily) +
                      "\"\n"
                      "PIXEL_SIZE 11\n"
                      "CHARSET_REGISTRY \"ISO10646\"\n"
                      "CHARSET_ENCODING \"1\"\n"
                      "FONT_ASCENT 9\n"
                      "FONT_DESCENT 2\n"
                      "DEFAULT_CHAR 32\n"
                      "ENDPROPERTIES\n"
                      "CHARS " +
                      QByteArray::number(last - first + 1) + '\n';
    for (int code = first; code <= last; ++code) {
        font += "STARTCHAR c" + QByteArray::number(code) + "\nENCODING " + QByteArray::number(code) +
                "\nSWIDTH 727 0\nDWIDTH 8 0\nBBX 8 11 0 -2\nBITMAP\n";
        for (int row = 0; row < 11; ++row) {
            font += code == first ? "00\n" : (row == 0 || row == 10 ? "FF\n" : (row == 5 ? "BD\n" : "81\n"));
        }
        font += "ENDCHAR\n";
    }
    return font + "ENDFONT\n";
}

} // namespace testsupport
