// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/MetafileSignature.h"

#include "picture/LittleEndian.h"

namespace picture {

MetafileKind metafileKind(std::string_view bytes)
{
    if (bytes.size() >= 44 && u32At(bytes, 0) == 1 && u32At(bytes, 40) == 0x464D4520u) { // " EMF"
        return MetafileKind::Emf;
    }
    if (bytes.size() >= 4 && u32At(bytes, 0) == 0x9AC6CDD7u) { // placeable header key
        return MetafileKind::Wmf;
    }
    // A bare WMF header: memory or disk metafile, 9 words long, version 1 or 3.
    if (bytes.size() >= 18) {
        const auto type = u16At(bytes, 0);
        const auto headerWords = u16At(bytes, 2);
        const auto version = u16At(bytes, 4);
        if ((type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300)) {
            return MetafileKind::Wmf;
        }
    }
    return MetafileKind::None;
}

} // namespace picture
