// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/WmfRecordFilter.h"

#include "picture/LittleEndian.h"

#include <algorithm>
#include <vector>

namespace picture {

namespace {

constexpr size_t placeableBytes = 22;
constexpr size_t headerBytes = 18;
constexpr std::uint32_t placeableKey = 0x9AC6CDD7u;

enum Function : std::uint16_t {
    EndOfFile = 0x0000,
    CreateRegion = 0x06FF,
    FillRegion = 0x0228,
    FrameRegion = 0x0429,
    PaintRegion = 0x012B,
    InvertRegion = 0x012A,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    CreatePenIndirect = 0x02FA,
};

bool createsObject(std::uint16_t function)
{
    switch (function) {
    case CreatePenIndirect:
    case 0x02FC: // CREATEBRUSHINDIRECT
    case 0x02FB: // CREATEFONTINDIRECT
    case 0x00F7: // CREATEPALETTE
    case 0x01F9: // CREATEPATTERNBRUSH
    case 0x0142: // DIBCREATEPATTERNBRUSH
    case CreateRegion:
        return true;
    default:
        return false;
    }
}

// The records of the format that the player knows.
bool knownFunction(std::uint16_t function)
{
    static constexpr std::uint16_t known[] = {
        0x0000, 0x001E, 0x0035, 0x0037, 0x004F, 0x0050, 0x0052, 0x00F7, 0x0102, 0x0103, 0x0104, 0x0105,
        0x0106, 0x0107, 0x0108, 0x0127, 0x012A, 0x012B, 0x012C, 0x012D, 0x012E, 0x0139, 0x0142, 0x01F0,
        0x01F9, 0x0201, 0x0209, 0x020A, 0x020B, 0x020C, 0x020D, 0x020E, 0x020F, 0x0211, 0x0213, 0x0214,
        0x0220, 0x0228, 0x0231, 0x0234, 0x02FA, 0x02FB, 0x02FC, 0x0324, 0x0325, 0x0410, 0x0412, 0x0415,
        0x0416, 0x0418, 0x0419, 0x041B, 0x041F, 0x0429, 0x0436, 0x0521, 0x0538, 0x0548, 0x061C, 0x061D,
        0x0626, 0x06FF, 0x0817, 0x081A, 0x0830, 0x0922, 0x0940, 0x0A32, 0x0B23, 0x0B41, 0x0D33, 0x0F43,
    };
    return std::find(std::begin(known), std::end(known), function) != std::end(known);
}

bool isRegionUse(std::uint16_t function)
{
    switch (function) {
    case FillRegion:
    case FrameRegion:
    case PaintRegion:
    case InvertRegion:
    case SelectClipRegion:
        return true;
    default:
        return false;
    }
}

// A CREATEPENINDIRECT of a null pen: it fills the table slot and draws nothing.
std::string placeholderObject()
{
    std::string record(16, '\0');
    putU32At(record.data(), 8);
    putU16At(record.data() + 4, CreatePenIndirect);
    putU16At(record.data() + 6, 5); // PS_NULL
    return record;
}

} // namespace

std::string withoutUnplayableRecords(std::string_view wmf)
{
    const size_t start = wmf.size() >= 4 && u32At(wmf, 0) == placeableKey ? placeableBytes : 0;
    if (wmf.size() < start + headerBytes) {
        return {};
    }
    const size_t headerWords = u16At(wmf, start + 2);
    size_t at = start + headerWords * 2;
    if (headerWords < 9 || at > wmf.size()) {
        return {};
    }
    std::string out(wmf.substr(0, at));
    enum class Slot { Free, Object, Region };
    std::vector<Slot> table; // the object table as the player will fill it
    bool changed = false;
    while (at + 6 <= wmf.size()) {
        const std::uint64_t words = u32At(wmf, at);
        const std::uint16_t function = u16At(wmf, at + 4);
        if (words < 3 || words * 2 > wmf.size() - at) {
            return {};
        }
        const std::string_view record = wmf.substr(at, size_t(words * 2));
        at += size_t(words * 2);
        const long index = words >= 4 ? long(u16At(record, 6)) : -1;
        const bool namesRegion =
            index >= 0 && index < long(table.size()) && table[size_t(index)] == Slot::Region;
        if (createsObject(function)) {
            // Objects take the lowest free slot.
            const Slot kind = function == CreateRegion ? Slot::Region : Slot::Object;
            const auto free = std::find(table.begin(), table.end(), Slot::Free);
            if (free == table.end()) {
                table.push_back(kind);
            } else {
                *free = kind;
            }
            if (kind == Slot::Region) {
                out += placeholderObject();
                changed = true;
                continue;
            }
        } else if (function == DeleteObject && index >= 0 && index < long(table.size())) {
            table[size_t(index)] = Slot::Free;
        } else if (isRegionUse(function) || (function == SelectObject && namesRegion) ||
                   !knownFunction(function)) {
            changed = true;
            continue;
        }
        out += record;
        if (function == EndOfFile) {
            break;
        }
    }
    if (!changed) {
        return std::string(wmf);
    }
    // The header's size of the whole file in words.
    putU32At(out.data() + start + 6, std::uint32_t((out.size() - start) / 2));
    return out;
}

} // namespace picture
