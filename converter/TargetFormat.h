// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace conv32 {

// One output format: how it is recognised and how it is encoded.
struct TargetFormat
{
    std::string_view extension; // upper case, dot included: ".PNG"
    std::string_view name;      // as the help names it
    bool carriesAlpha;          // false: a transparent source is flattened on white
    std::string_view encoding;  // the encoding choices, for the help
};

// Every format, in the order the wizard tests them.
std::span<const TargetFormat> targetFormats();

// The format that the last four characters of the path name, in any case;
// nothing for any other ending (".jpeg", ".tiff", no extension).
std::optional<TargetFormat> formatForTarget(std::string_view targetPath);

} // namespace conv32
