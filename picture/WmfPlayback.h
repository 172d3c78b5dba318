// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <libwmf/api.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// libwmf's player, driven the one way every program here drives it: the
// records it cannot play left out, its memory bounded, the picture's size at
// 96 DPI checked, its time bounded. What draws is the caller's device. No Qt
// here: the command line's front program plays metafiles with a device that
// draws nothing, to learn what the helper would answer.
namespace picture {

// What libwmf allocates goes through this: a file cannot make it take more
// than the picture limit, and nothing it frees is given back before the end:
// the player keeps using objects a file has deleted (a font after
// DeleteObject, say), which then still read as they were instead of as
// whatever took their place.
class WmfMemory
{
public:
    WmfMemory() = default;
    WmfMemory(const WmfMemory&) = delete;
    WmfMemory& operator=(const WmfMemory&) = delete;
    ~WmfMemory();

    // A string the player handed over, if it lies whole inside memory the
    // player got from us; the player's own pointers are not always sound.
    std::optional<std::string_view> string(const char* text) const;

    void* allocate(std::size_t size);
    void* reallocate(void* memory, std::size_t size);

private:
    struct Block;
    long long m_used = 0;                            // never lowered: freed blocks stay until the end
    std::map<const unsigned char*, Block*> m_blocks; // by the address handed out
};

struct WmfDevice
{
    // Sets the drawing functions and the font data (wmfAPI_Options::function).
    void (*install)(wmfAPI*) = nullptr;
    void* data = nullptr; // the player's device_data
    // Called once the picture's size is known to be allowed, before it is
    // played: pixels, and the player's coordinates of its corners. False
    // means there is no memory to draw it in.
    std::function<bool(int width, int height, const wmfD_Rect& bounds)> prepare;
};

struct WmfPlayed
{
    const char* refusal = nullptr; // why it was not drawn, or nullptr
    int width = 0;
    int height = 0;
};

WmfPlayed playWmf(std::string_view bytes, WmfMemory& memory, const WmfDevice& device);

} // namespace picture
