// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "library/picture/EmfRecordFilter.h"

#include <QPoint>
#include <QtEndian>
#include <vector>

namespace picture {

namespace {

enum Record : quint32 {
    Header = 1,
    EndOfFile = 14,
    SetWindowExt = 9,
    SetViewportExt = 11,
    SetMapMode = 17,
    ScaleViewportExt = 31,
    ScaleWindowExt = 32,
    SaveDc = 33,
    RestoreDc = 34,
};

enum MapMode : int { Text = 1, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };

struct Mapping
{
    int mode = Text;
    QPoint window{1, 1};
    QPoint viewport{1, 1};

    bool scalable() const { return mode == Isotropic || mode == Anisotropic; }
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
        return {mode, {1, 1}, {1, 1}};
    }
    return {mode,
            {qRound(deviceMillimetres.x() * unitsPerMillimetre),
             qRound(deviceMillimetres.y() * unitsPerMillimetre)},
            {devicePixels.x(), -devicePixels.y()}};
}

QByteArray extentRecord(Record type, QPoint extent)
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

} // namespace

QByteArray withExplicitExtents(const QByteArray& emf)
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
                out.append(record);
                out.append(extentRecord(SetWindowExt, mapping.window));
                out.append(extentRecord(SetViewportExt, mapping.viewport));
                added += 2;
                changed = true;
                continue;
            }
            if (first >= Text && first <= Twips) {
                mapping = fixedMapping(first, devicePixels, deviceMillimetres);
            }
            break;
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
        case ScaleViewportExt:
        case ScaleWindowExt:
            if (size >= 24 && mapping.scalable()) {
                QPoint& extent = type == ScaleWindowExt ? mapping.window : mapping.viewport;
                const qint32 xDen = s32(record, 12);
                const qint32 yDen = s32(record, 20);
                if (xDen != 0 && yDen != 0) {
                    extent = QPoint(int(qint64(extent.x()) * s32(record, 8) / xDen),
                                    int(qint64(extent.y()) * s32(record, 16) / yDen));
                }
            }
            break;
        case SaveDc:
            saved.push_back(mapping);
            break;
        case RestoreDc:
            // A negative count goes back that many saves; anything else is
            // out of reach for a metafile.
            if (first < 0 && qint64(-first) <= qint64(saved.size())) {
                saved.resize(saved.size() - size_t(-first - 1));
                mapping = saved.back();
                saved.pop_back();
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
