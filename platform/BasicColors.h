// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <QLatin1StringView>
#include <array>

namespace platform {

struct NamedColor
{
    QLatin1StringView name;
    QRgb rgb;
};

// The sixteen classic colors a font dialog offers for text.
inline constexpr std::array<NamedColor, 16> basicColors{{
    {QLatin1StringView("Black"), 0x000000},
    {QLatin1StringView("Maroon"), 0x800000},
    {QLatin1StringView("Green"), 0x008000},
    {QLatin1StringView("Olive"), 0x808000},
    {QLatin1StringView("Navy"), 0x000080},
    {QLatin1StringView("Purple"), 0x800080},
    {QLatin1StringView("Teal"), 0x008080},
    {QLatin1StringView("Gray"), 0x808080},
    {QLatin1StringView("Silver"), 0xC0C0C0},
    {QLatin1StringView("Red"), 0xFF0000},
    {QLatin1StringView("Lime"), 0x00FF00},
    {QLatin1StringView("Yellow"), 0xFFFF00},
    {QLatin1StringView("Blue"), 0x0000FF},
    {QLatin1StringView("Fuchsia"), 0xFF00FF},
    {QLatin1StringView("Aqua"), 0x00FFFF},
    {QLatin1StringView("White"), 0xFFFFFF},
}};

} // namespace platform
