// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/EmfRecordSizes.h"

#include <QtEndian>
#include <array>

namespace picture {

namespace {

// The size of each record type's fixed part, type and size fields included:
// what every record of that type holds before its variable data. 8 for the
// types that have no fixed fields, or that this table does not know.
constexpr std::array<quint8, 123> fixedSizes = [] {
    std::array<quint8, 123> sizes{};
    sizes.fill(8);
    const auto set = [&sizes](std::initializer_list<int> types, int size) {
        for (const int type : types) {
            sizes[size_t(type)] = quint8(size);
        }
    };
    set({1}, 88);                                          // header
    set({2, 3, 4, 5, 6, 56, 85, 86, 87, 88, 89, 92}, 28);  // poly-shapes: bounds, count
    set({7, 8, 90, 91}, 32);                               // poly-poly-shapes: bounds, counts
    set({9, 10, 11, 12, 13, 26, 27, 51, 54, 75, 120}, 16); // one point or two values
    set({14, 15, 50}, 20);                                 // end of file, pixel, palette entries
    set({16, 17, 18, 19, 20, 21, 22, 24, 25, 34, 37, 40, 48, 57, 58, 67, 70, 98, 100, 101, 115}, 12);
    set({23, 35}, 32);                                      // colour adjustment, transform
    set({29, 30, 31, 32, 42, 43, 53, 62, 63, 64, 111}, 24); // rectangles, scalings
    set({36}, 36);                                          // transform and mode
    set({38, 41, 73, 74}, 28);                              // pen, angle arc, region fills
    set({39}, 24);                                          // brush
    set({44}, 32);                                          // round rectangle
    set({45, 46, 47, 55}, 40);                              // arcs
    set({49}, 16);                                          // palette
    set({71}, 32);                                          // region fill with brush
    set({72}, 40);                                          // region frame
    set({76}, 100);                                         // bit-block transfer
    set({77, 114, 116}, 108);                               // stretched transfers
    set({78}, 128);                                         // masked transfer
    set({79}, 140);                                         // parallelogram transfer
    set({80}, 76);                                          // bits to device
    set({81}, 80);                                          // stretched bits
    set({82}, 104);                                         // font: handle and logical font
    set({83, 84}, 76);                                      // text: bounds, mode, scales, text
    set({93, 94}, 32);                                      // pattern brushes
    set({95}, 52);                                          // extended pen
    set({96, 97}, 40);                                      // poly text
    set({108}, 36);                                         // small text
    set({118}, 36);                                         // gradient fill
    return sizes;
}();

} // namespace

QString emfRecordProblem(const QByteArray& emf)
{
    qsizetype at = 0;
    while (at + 8 <= emf.size()) {
        const quint32 type = qFromLittleEndian<quint32>(emf.constData() + at);
        const qint64 size = qFromLittleEndian<quint32>(emf.constData() + at + 4);
        if (size < 8 || size % 4 != 0 || at + size > emf.size()) {
            return QStringLiteral("An EMF record runs past the end of the file");
        }
        if (type < fixedSizes.size() && size < fixedSizes[type]) {
            return QStringLiteral("An EMF record is shorter than its kind");
        }
        at += size;
        if (type == 14) {
            return QString(); // the end; some writers leave bytes after it
        }
    }
    return QStringLiteral("The EMF records are cut short");
}

} // namespace picture
