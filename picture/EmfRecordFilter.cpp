// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/EmfRecordFilter.h"

#include <QPoint>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace picture {

namespace {

enum Record : quint32 {
    Header = 1,
    EndOfFile = 14,
    SetWindowExt = 9,
    SetWindowOrg = 10,
    SetViewportExt = 11,
    SetViewportOrg = 12,
    SetMapMode = 17,
    ScaleViewportExt = 31,
    ScaleWindowExt = 32,
    SaveDc = 33,
    RestoreDc = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    ExtCreateFont = 82,
    ExtCreatePen = 95,
};

enum MapMode : int { Text = 1, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };

struct Mapping
{
    int mode = Text;
    QPoint window{1, 1};
    QPoint viewport{1, 1};
    QPoint windowOrigin;
    QPoint viewportOrigin;
    double world = 1; // the world transform's scale, as the square root of its determinant

    bool scalable() const { return mode == Isotropic || mode == Anisotropic; }
    // Reference-device pixels per page unit (the world transform's output), along x.
    double pageScale() const { return window.x() != 0 ? std::abs(double(viewport.x()) / window.x()) : 1.0; }
};

// The extents a fixed mode gives: the reference device's size in the mode's
// units against its size in pixels, y growing upwards.
Mapping fixedMapping(int mode, QPoint devicePixels, QPoint deviceMillimetres)
{
    double unitsPerMillimetre = 1;
    switch (mode) {
    case LoMetric:
        unitsPerMillimetre = 10;
        break;
    case HiMetric:
        unitsPerMillimetre = 100;
        break;
    case LoEnglish:
        unitsPerMillimetre = 100 / 25.4;
        break;
    case HiEnglish:
        unitsPerMillimetre = 1000 / 25.4;
        break;
    case Twips:
        unitsPerMillimetre = 1440 / 25.4;
        break;
    default:
        return {mode, {1, 1}, {1, 1}, {}, {}};
    }
    return {mode,
            {qRound(deviceMillimetres.x() * unitsPerMillimetre),
             qRound(deviceMillimetres.y() * unitsPerMillimetre)},
            {devicePixels.x(), -devicePixels.y()},
            {},
            {}};
}

QByteArray pointRecord(Record type, QPoint extent)
{
    QByteArray record(16, '\0');
    qToLittleEndian<quint32>(type, record.data());
    qToLittleEndian<quint32>(16, record.data() + 4);
    qToLittleEndian<qint32>(extent.x(), record.data() + 8);
    qToLittleEndian<qint32>(extent.y(), record.data() + 12);
    return record;
}

qint32 s32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

float f32(const QByteArray& bytes, qsizetype at)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

// The scale of a transform's six floats at `at`.
double transformScale(const QByteArray& record, qsizetype at)
{
    const double det =
        double(f32(record, at)) * f32(record, at + 12) - double(f32(record, at + 4)) * f32(record, at + 8);
    return std::sqrt(std::abs(det));
}

constexpr quint32 geometricPen = 0x00010000;
constexpr quint32 penTypeMask = 0x000F0000;
constexpr quint32 nullPen = 5;

// The converter draws every pen one reference-device pixel wide but for
// geometric extended pens, whose width it takes in reference-device pixels
// before the world transform (which then scales it as it scales the
// drawing); so every pen is written as one of those. A cosmetic pen (and an
// old-style pen of width 0) is one pixel of the picture wide, as on the
// screen it was drawn for; no line comes out thinner than that.
qint64 penWidth(qint64 logicalWidth, bool cosmetic, const Mapping& mapping, double pictureScale)
{
    const double perWritten = mapping.world * pictureScale; // picture pixels per unit written
    const double onePixel = perWritten > 0 ? 1.0 / perWritten : 1.0;
    const double wanted =
        cosmetic ? onePixel : std::max(double(logicalWidth) * mapping.pageScale(), onePixel);
    return std::clamp<qint64>(qint64(std::lround(wanted)), 1, 1 << 24);
}

QByteArray extendedPen(quint32 handle, quint32 style, qint64 width, quint32 color)
{
    QByteArray record(52, '\0');
    qToLittleEndian<quint32>(ExtCreatePen, record.data());
    qToLittleEndian<quint32>(52, record.data() + 4);
    qToLittleEndian<quint32>(handle, record.data() + 8);
    qToLittleEndian<quint32>(style, record.data() + 28);
    qToLittleEndian<quint32>(quint32(width), record.data() + 32);
    qToLittleEndian<quint32>(color, record.data() + 40); // solid brush: style 0, hatch 0, no dashes
    return record;
}

// The whole mapping in force, as records the converter reads: a fixed mode
// as the anisotropic mapping it amounts to. Gives the number of records.
int appendMapping(QByteArray& out, const Mapping& mapping)
{
    QByteArray mode(12, '\0');
    qToLittleEndian<quint32>(SetMapMode, mode.data());
    qToLittleEndian<quint32>(12, mode.data() + 4);
    qToLittleEndian<quint32>(mapping.mode == Isotropic ? Isotropic : Anisotropic, mode.data() + 8);
    out.append(mode);
    out.append(pointRecord(SetWindowExt, mapping.window));
    out.append(pointRecord(SetViewportExt, mapping.viewport));
    out.append(pointRecord(SetWindowOrg, mapping.windowOrigin));
    out.append(pointRecord(SetViewportOrg, mapping.viewportOrigin));
    return 5;
}

} // namespace

QByteArray normalizedForConverter(const QByteArray& emf, double pictureScale)
{
    if (emf.size() < 88) {
        return {};
    }
    const QPoint devicePixels(s32(emf, 72), s32(emf, 76));
    const QPoint deviceMillimetres(s32(emf, 80), s32(emf, 84));
    QByteArray out;
    out.reserve(emf.size() + 1024);
    Mapping mapping;
    std::vector<Mapping> saved;
    std::map<quint32, QPoint> fonts; // by handle: height and escapement
    QPoint font;                     // the selected one's
    qint64 added = 0;
    qsizetype at = 0;
    bool changed = false;
    while (at + 8 <= emf.size()) {
        const quint32 type = qFromLittleEndian<quint32>(emf.constData() + at);
        const qint64 size = qFromLittleEndian<quint32>(emf.constData() + at + 4);
        if (size < 8 || size % 4 != 0 || at + size > emf.size()) {
            return {};
        }
        const bool hasPoint = size >= 16;
        const QPoint point = hasPoint ? QPoint(s32(emf, at + 8), s32(emf, at + 12)) : QPoint();
        const qint32 first = size >= 12 ? s32(emf, at + 8) : 0;
        QByteArray record = emf.mid(at, size);
        at += size;
        switch (type) {
        case SetMapMode:
            if (first == Isotropic || first == Anisotropic) {
                mapping.mode = first;
            } else if (first >= Text && first <= Twips) {
                const Mapping fixed = fixedMapping(first, devicePixels, deviceMillimetres);
                mapping = {fixed.mode,           fixed.window,           fixed.viewport,
                           mapping.windowOrigin, mapping.viewportOrigin, mapping.world};
            } else {
                break;
            }
            added += appendMapping(out, mapping) - 1;
            changed = true;
            continue;
        case SetWindowExt:
        case SetViewportExt:
            if (!mapping.scalable()) {
                changed = true;
                --added;
                continue; // a fixed mode ignores them
            }
            if (hasPoint && point.x() != 0 && point.y() != 0) {
                (type == SetWindowExt ? mapping.window : mapping.viewport) = point;
            }
            break;
        case SetWindowOrg:
        case SetViewportOrg:
            if (hasPoint) {
                (type == SetWindowOrg ? mapping.windowOrigin : mapping.viewportOrigin) = point;
            }
            break;
        case ScaleViewportExt:
        case ScaleWindowExt: {
            // Written out as the extent it gives, which the converter reads.
            changed = true;
            QPoint& extent = type == ScaleWindowExt ? mapping.window : mapping.viewport;
            if (size >= 24 && mapping.scalable()) {
                const qint32 xDen = s32(record, 12);
                const qint32 yDen = s32(record, 20);
                const qint64 x = xDen != 0 ? qint64(extent.x()) * s32(record, 8) / xDen : 0;
                const qint64 y = yDen != 0 ? qint64(extent.y()) * s32(record, 16) / yDen : 0;
                if (x != 0 && y != 0 && std::abs(x) <= INT32_MAX && std::abs(y) <= INT32_MAX) {
                    extent = QPoint(int(x), int(y));
                }
                out.append(pointRecord(type == ScaleWindowExt ? SetWindowExt : SetViewportExt, extent));
                continue;
            }
            --added;
            continue;
        }
        case SetWorldTransform:
            if (size >= 32) {
                mapping.world = transformScale(record, 8);
            }
            break;
        case ModifyWorldTransform:
            if (size >= 36) {
                const quint32 how = qFromLittleEndian<quint32>(record.constData() + 32);
                mapping.world = how == 1   ? 1.0
                                : how == 4 ? transformScale(record, 8)
                                           : mapping.world * transformScale(record, 8);
            }
            break;
        case CreatePen:
            if (size >= 28) {
                const quint32 style = qFromLittleEndian<quint32>(record.constData() + 12) & 0x0F;
                const qint64 width = s32(record, 16);
                if (style != nullPen) {
                    out.append(extendedPen(qFromLittleEndian<quint32>(record.constData() + 8),
                                           geometricPen | style,
                                           penWidth(width, width <= 0, mapping, pictureScale),
                                           qFromLittleEndian<quint32>(record.constData() + 24)));
                    changed = true;
                    continue;
                }
            }
            break;
        case ExtCreatePen:
            // Only pens with no pattern bitmap; the style's low bits (dashes,
            // caps, joins) stay.
            if (size >= 52 && qFromLittleEndian<quint32>(record.constData() + 16) == 0) {
                const quint32 style = qFromLittleEndian<quint32>(record.constData() + 28);
                if ((style & 0x0F) != nullPen) {
                    const bool cosmetic = (style & penTypeMask) != geometricPen;
                    const qint64 width = qFromLittleEndian<quint32>(record.constData() + 32);
                    qToLittleEndian<quint32>((style & ~penTypeMask) | geometricPen, record.data() + 28);
                    qToLittleEndian<quint32>(quint32(penWidth(width, cosmetic, mapping, pictureScale)),
                                             record.data() + 32);
                    changed = true;
                }
            }
            break;
        case ExtCreateFont:
            if (size >= 24) {
                fonts[qFromLittleEndian<quint32>(record.constData() + 8)] =
                    QPoint(s32(record, 12), s32(record, 20));
            }
            break;
        case SelectObject: {
            const auto found = fonts.find(quint32(first));
            if (found != fonts.end()) {
                font = found->second;
            } else if (quint32(first) & 0x80000000u) {
                font = QPoint(); // a stock font: upright
            }
            break;
        }
        case ExtTextOutA:
        case ExtTextOutW:
            // The converter turns text about a point 0.9 of the font's
            // height below the reference point, so turned text lands that
            // far too low; the reference point is raised to make up for it.
            if (size >= 44 && font.y() % 3600 != 0) {
                const double raise = 0.9 * std::abs(double(font.x()));
                const bool yUp = (qint64(mapping.window.y()) * mapping.viewport.y()) < 0;
                qToLittleEndian<qint32>(qint32(s32(record, 40) + std::lround(yUp ? raise : -raise)),
                                        record.data() + 40);
                changed = true;
            }
            break;
        case SaveDc:
            saved.push_back(mapping);
            break;
        case RestoreDc:
            // A negative count goes back that many saves; anything else is
            // out of reach for a metafile. The converter keeps the mapping
            // across a restore, so the restored one is written out after it.
            if (first < 0 && qint64(-first) <= qint64(saved.size())) {
                saved.resize(saved.size() - size_t(-first - 1));
                mapping = saved.back();
                saved.pop_back();
                out.append(record);
                added += appendMapping(out, mapping);
                changed = true;
                continue;
            }
            break;
        default:
            break;
        }
        out.append(record);
        if (type == EndOfFile) {
            break;
        }
    }
    if (!changed || qFromLittleEndian<quint32>(out.constData()) != Header) {
        return changed ? QByteArray() : emf;
    }
    qToLittleEndian<quint32>(quint32(out.size()), out.data() + 48);
    qToLittleEndian<quint32>(quint32(qint64(qFromLittleEndian<quint32>(out.constData() + 52)) + added),
                             out.data() + 52);
    return out;
}

} // namespace picture
