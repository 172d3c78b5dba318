// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

namespace picture {

// What a file's first bytes say it is, of the two metafile kinds; None for
// anything else. No Qt here: the command line's front program asks too.
enum class MetafileKind {
    None,
    Wmf, // Windows metafile, with or without the placeable header
    Emf, // enhanced metafile
};

MetafileKind metafileKind(std::string_view bytes);

} // namespace picture
