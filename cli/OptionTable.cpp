// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/OptionTable.h"

#include <array>

namespace cli {

namespace {

constexpr bool value = true;

const auto table = std::to_array<OptionSpec>({
    {"set", 0, value},
    {"style", 0, value},
    {"background", 0, value},
    {"line", 0, value},
    {"align", 0, value, "left center right"},
    {"font", 0, value},
    {"size", 0, value},
    {"bold"},
    {"no-bold"},
    {"italic"},
    {"no-italic"},
    {"underline"},
    {"no-underline"},
    {"strikeout"},
    {"no-strikeout"},
    {"color", 0, value, "auto black white"},
    {"tint", 0, value},
    {"fit", 0, value, "none grow shrink"},
    {"icon", 0, value},
    {"icon-position", 0, value, "before after above"},
    {"icon-size", 0, value},
    {"same-size"},
    {"output", 'o', value},
    {"states", 0, value, "normal hover pressed disabled"},
    {"scale", 0, value, "1 2 3 1,2 1,2,3"},
    {"batch", 0, value},
    {"out-dir", 0, value},
    {"format", 0, value, "png bmp tif jpg pcx tga svg"},
    {"caption-outlines"},
    {"jobs", 0, value},
    {"web", 0, value},
    {"class-prefix", 0, value},
    {"svg"},
    {"help", 'h'},
    {"version"},
});

} // namespace

QStringList OptionSpec::values() const
{
    return QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::span<const OptionSpec> optionTable()
{
    return table;
}

} // namespace cli
