// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/StyleTable.h"

namespace styles {

namespace {

// The alphabetically first set opens the wizard with its first style, so
// "Aqua Gel" leads with a light gel on which a black caption reads well.
constexpr const char* aqua = "Aqua Gel";
constexpr const char* metal = "Brushed Metal";
constexpr const char* classic = "Classic Bevel";
constexpr const char* flat = "Flat Modern";
constexpr const char* glass = "Glass";
constexpr const char* pill = "Pill";
constexpr const char* textures = "Quorvelle Texture Styles";
constexpr const char* outlined = "Outline";
constexpr const char* round = "Round";
constexpr const char* raised = "Soft Raised";

constexpr StyleSpec table[] = {
    {aqua, "Aqua", Finish::Gel, 0x4cc3ee, 140, 36},
    {aqua, "Blue", Finish::Gel, 0x3a8ee6, 140, 36},
    {aqua, "Blue Wide", Finish::Gel, 0x3a8ee6, 292, 62},
    {aqua, "Graphite", Finish::Gel, 0x8694a2, 140, 36},
    {aqua, "Green", Finish::Gel, 0x5cc447, 140, 36},
    {aqua, "Orange", Finish::Gel, 0xf59d2a, 140, 36},
    {aqua, "Pink", Finish::Gel, 0xf27bb7, 140, 36},
    {aqua, "Purple", Finish::Gel, 0x9a6fe0, 140, 36},
    {aqua, "Red", Finish::Gel, 0xe8524a, 140, 36},
    {aqua, "Yellow", Finish::Gel, 0xf7d338, 140, 36},

    {metal, "Aluminium", Finish::Metal, 0xd3d7dc, 160, 40},
    {metal, "Brass", Finish::Metal, 0xc9b060, 160, 40},
    {metal, "Bronze", Finish::Metal, 0xb07a48, 160, 40},
    {metal, "Copper", Finish::Metal, 0xc87c55, 160, 40},
    {metal, "Gold", Finish::Metal, 0xe0bc50, 160, 40},
    {metal, "Gunmetal", Finish::Metal, 0x6c737a, 160, 40},
    {metal, "Steel", Finish::Metal, 0xa9b3bd, 160, 40},
    {metal, "Titanium", Finish::Metal, 0x94938e, 160, 40},

    {classic, "Blue", Finish::Bevel, 0x7f9fcf, 100, 30},
    {classic, "Grey", Finish::Bevel, 0xc8c8c8, 100, 30},
    {classic, "Grey Small", Finish::Bevel, 0xc8c8c8, 80, 22},
    {classic, "Green", Finish::Bevel, 0x8cc08c, 100, 30},
    {classic, "Maroon", Finish::Bevel, 0xa85050, 100, 30},
    {classic, "Navy", Finish::Bevel, 0x4a64a0, 100, 30},
    {classic, "Sand", Finish::Bevel, 0xdccca0, 100, 30},
    {classic, "Teal", Finish::Bevel, 0x4fa8a8, 100, 30},
    {classic, "Wheat", Finish::Bevel, 0xefe2c0, 100, 30},

    {flat, "Amethyst", Finish::Flat, 0x9b59b6, 120, 34},
    {flat, "Carrot", Finish::Flat, 0xe67e22, 120, 34},
    {flat, "Cloud", Finish::Flat, 0xe4e9ec, 120, 34},
    {flat, "Emerald", Finish::Flat, 0x2ecc71, 120, 34},
    {flat, "Midnight", Finish::Flat, 0x34495e, 120, 34},
    {flat, "Ocean", Finish::Flat, 0x3498db, 120, 34},
    {flat, "Sunflower", Finish::Flat, 0xf1c40f, 120, 34},
    {flat, "Tomato", Finish::Flat, 0xe74c3c, 120, 34},
    {flat, "Turquoise", Finish::Flat, 0x1abc9c, 120, 34},

    {glass, "Blue", Finish::Glass, 0x4a90e2, 180, 44},
    {glass, "Clear", Finish::Glass, 0xc8d6e4, 180, 44},
    {glass, "Green", Finish::Glass, 0x52b852, 180, 44},
    {glass, "Red", Finish::Glass, 0xe05050, 180, 44},
    {glass, "Smoke", Finish::Glass, 0x5a6470, 180, 44},
    {glass, "Violet", Finish::Glass, 0x8a5ad8, 180, 44},

    {pill, "Blue Pill", Finish::Pill, 0x4a8fe0, 150, 40},
    {pill, "Green Pill", Finish::Pill, 0x5ab84a, 150, 40},
    {pill, "Green Pill Small", Finish::Pill, 0x5ab84a, 80, 22},
    {pill, "Orange Pill", Finish::Pill, 0xf0962e, 150, 40},
    {pill, "Pink Pill", Finish::Pill, 0xec7ab0, 150, 40},
    {pill, "Red Pill", Finish::Pill, 0xdc4a42, 150, 40},
    {pill, "Silver Pill", Finish::Pill, 0xc4cad0, 150, 40},
    {pill, "Teal Pill", Finish::Pill, 0x3aaeb0, 150, 40},

    {outlined, "Blue", Finish::Outline, 0x2f7fd8, 140, 36},
    {outlined, "Graphite", Finish::Outline, 0x4a525a, 140, 36},
    {outlined, "Green", Finish::Outline, 0x2e9e52, 140, 36},
    {outlined, "Orange", Finish::Outline, 0xe8821e, 140, 36},
    {outlined, "Red", Finish::Outline, 0xd8403a, 140, 36},
    {outlined, "Violet", Finish::Outline, 0x7c52c8, 140, 36},
    {outlined, "White", Finish::Outline, 0xf4f6f8, 140, 36},
    {outlined, "Blue Wide", Finish::Outline, 0x2f7fd8, 292, 62},

    // Light enough for a black caption, as a round icon button wants.
    {round, "Blue", Finish::Round, 0x5aa2ec, 40, 40},
    {round, "Blue Small", Finish::Round, 0x5aa2ec, 24, 24},
    {round, "Blue Large", Finish::Round, 0x5aa2ec, 60, 60},
    {round, "Green", Finish::Round, 0x68c85a, 40, 40},
    {round, "Orange", Finish::Round, 0xf4a23c, 40, 40},
    {round, "Pink", Finish::Round, 0xf28cc0, 40, 40},
    {round, "Silver", Finish::Round, 0xc8ced4, 40, 40},
    {round, "Yellow", Finish::Round, 0xf6d44a, 40, 40},

    {raised, "Cloud", Finish::Raised, 0xf4f5f7, 140, 40},
    {raised, "Lavender", Finish::Raised, 0xc9bdf0, 140, 40},
    {raised, "Mint", Finish::Raised, 0xa8e6c4, 140, 40},
    {raised, "Peach", Finish::Raised, 0xf8c6a0, 140, 40},
    {raised, "Rose", Finish::Raised, 0xf4b4c4, 140, 40},
    {raised, "Sand", Finish::Raised, 0xe8dcc0, 140, 40},
    {raised, "Sky", Finish::Raised, 0xa6d0f4, 140, 40},
    {raised, "Sky Wide", Finish::Raised, 0xa6d0f4, 292, 62},

    {textures, "Carrara Marble", Finish::Texture, 0xeeebe6, 160, 40, Texture::Marble},
    {textures, "Denim", Finish::Texture, 0x3f5f8f, 160, 40, Texture::Denim},
    {textures, "Granite", Finish::Texture, 0xbdb2aa, 160, 40, Texture::Granite},
    {textures, "Linen", Finish::Texture, 0xcfc2a6, 160, 40, Texture::Linen},
    {textures, "Oak", Finish::Texture, 0xcf9c62, 160, 40, Texture::Oak},
    {textures, "Oak Wide", Finish::Texture, 0xcf9c62, 292, 62, Texture::Oak},
    {textures, "Slate", Finish::Texture, 0x4d5864, 160, 40, Texture::Slate},
    {textures, "Walnut", Finish::Texture, 0x66422a, 160, 40, Texture::Walnut},
};

} // namespace

std::span<const StyleSpec> styleTable()
{
    return table;
}

const StyleSpec* findStyle(const QString& set, const QString& name)
{
    for (const StyleSpec& style : table) {
        if (set == QLatin1String(style.set) && name == QLatin1String(style.name)) {
            return &style;
        }
    }
    return nullptr;
}

} // namespace styles
