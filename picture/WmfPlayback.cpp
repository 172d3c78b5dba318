// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/WmfPlayback.h"

#include "picture/PictureLimits.h"
#include "picture/WmfRecordFilter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <memory>

namespace picture {

struct WmfMemory::Block
{
    std::size_t size;
    alignas(std::max_align_t) unsigned char data[1];
};

namespace {

void* boundedMalloc(void* context, std::size_t size)
{
    return static_cast<WmfMemory*>(context)->allocate(size);
}

void boundedFree(void*, void*) {} // see WmfMemory: released with it

void* boundedRealloc(void* context, void* memory, std::size_t size)
{
    return static_cast<WmfMemory*>(context)->reallocate(memory, size);
}

struct PlayingClock
{
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool timedOut = false;
};

// Called after every record: a non-zero answer stops the player.
int keepPlaying(void* context, float)
{
    auto* clock = static_cast<PlayingClock*>(context);
    if (std::chrono::steady_clock::now() - clock->start >
        std::chrono::milliseconds(limits::metafileMilliseconds)) {
        clock->timedOut = true;
        return 1;
    }
    return 0;
}

struct ApiCloser
{
    void operator()(wmfAPI* api) const { wmf_lite_destroy(api); }
};

WmfPlayed refused(const char* why)
{
    return {why, 0, 0};
}

} // namespace

WmfMemory::~WmfMemory()
{
    for (const auto& [data, block] : m_blocks) {
        std::free(block);
    }
}

std::optional<std::string_view> WmfMemory::string(const char* text) const
{
    const auto* at = reinterpret_cast<const unsigned char*>(text);
    auto after = m_blocks.upper_bound(at);
    if (!text || after == m_blocks.begin()) {
        return std::nullopt;
    }
    const auto& [start, block] = *std::prev(after);
    const unsigned char* end = start + block->size;
    if (at >= end) {
        return std::nullopt;
    }
    const std::size_t length = strnlen(text, std::size_t(end - at));
    if (length == std::size_t(end - at)) {
        return std::nullopt;
    }
    return std::string_view(text, length);
}

void* WmfMemory::allocate(std::size_t size)
{
    if (size > std::size_t(limits::maxDecodedBytes) || m_used + (long long)(size) > limits::maxDecodedBytes) {
        return nullptr;
    }
    auto* block = static_cast<Block*>(std::calloc(1, offsetof(Block, data) + size));
    if (!block) {
        return nullptr;
    }
    block->size = size;
    m_used += (long long)(size);
    m_blocks.emplace(block->data, block);
    return block->data;
}

void* WmfMemory::reallocate(void* memory, std::size_t size)
{
    if (!memory) {
        return allocate(size);
    }
    void* moved = allocate(size);
    if (moved) {
        const auto* block =
            reinterpret_cast<Block*>(static_cast<unsigned char*>(memory) - offsetof(Block, data));
        std::memcpy(moved, memory, std::min(size, block->size));
    }
    return moved;
}

WmfPlayed playWmf(std::string_view bytes, WmfMemory& memory, const WmfDevice& device)
{
    // The player wants writable memory, and no record it would stop at.
    std::string data = withoutUnplayableRecords(bytes);
    if (data.empty()) {
        data = std::string(bytes); // not well formed: the player says how
    }
    PlayingClock clock;

    wmfAPI_Options options{};
    options.context = &memory;
    options.malloc = boundedMalloc;
    options.realloc = boundedRealloc;
    options.free = boundedFree;
    options.function = device.install;
    const unsigned long flags =
        WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* rawApi = nullptr;
    if (wmf_lite_create(&rawApi, flags, &options) != wmf_E_None || !rawApi) {
        return refused("The metafile library could not start");
    }
    const std::unique_ptr<wmfAPI, ApiCloser> api(rawApi);
    if (!api->font_data) {
        return refused("The metafile library could not start");
    }
    api->device_data = device.data;
    wmf_status_function(api.get(), &clock, keepPlaying);

    if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(data.data()),
                     static_cast<long>(data.size())) != wmf_E_None) {
        return refused("The metafile header is damaged");
    }
    wmfD_Rect bounds{};
    if (wmf_scan(api.get(), 0, &bounds) != wmf_E_None || clock.timedOut) {
        return refused("The metafile records are damaged");
    }
    // The size at 96 DPI: the placeable header says how many units make an
    // inch; without it, small pictures are taken to be in points and large
    // ones in twips, as other renderers of these files do.
    float units[2] = {0, 0};
    if (wmf_size(api.get(), &units[0], &units[1]) != wmf_E_None || !(units[0] > 0) || !(units[1] > 0)) {
        return refused("The metafile has no usable size");
    }
    double unitsPerInch = double(units[0]) * units[1] < 1024.0 * 1024.0 ? 72.0 : 1440.0;
    if (api->File->placeable && api->File->pmh && api->File->pmh->Inch > 0) {
        unitsPerInch = api->File->pmh->Inch;
    }
    const double shownWidth = std::round(units[0] / unitsPerInch * 96.0);
    const double shownHeight = std::round(units[1] / unitsPerInch * 96.0);
    if (!(shownWidth >= 1 && shownHeight >= 1 && shownWidth <= limits::maxSide &&
          shownHeight <= limits::maxSide) ||
        !limits::sizeAllowed((long long)(shownWidth), (long long)(shownHeight)) ||
        !(bounds.BR.x > bounds.TL.x) || !(bounds.BR.y > bounds.TL.y)) {
        return refused("The metafile has no usable size");
    }
    const auto width = static_cast<int>(shownWidth);
    const auto height = static_cast<int>(shownHeight);
    if (device.prepare && !device.prepare(width, height, bounds)) {
        return refused("Out of memory");
    }
    if (wmf_play(api.get(), 0, &bounds) != wmf_E_None || clock.timedOut) {
        return refused(clock.timedOut ? "The metafile takes too long to draw"
                                      : "The metafile records are damaged");
    }
    return {nullptr, width, height};
}

} // namespace picture
