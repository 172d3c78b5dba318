// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/Textures.h"

#include "styles/Noise.h"
#include "styles/NoiseRows.h"
#include "styles/PixelMath.h"
#include "styles/RowBands.h"
#include "styles/SurfaceRows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace styles {

namespace {

struct Rgb
{
    double r, g, b;
};

// The helpers below run for every pixel: always inlined, so that a row's
// loop has no call in it and can be vectorised.

[[gnu::always_inline]] inline Rgb rgb(QRgb c)
{
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

// Relative luminance, 0 to 1.
[[gnu::always_inline]] inline double lightness(const Rgb& c)
{
    return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0;
}

[[gnu::always_inline]] inline Rgb lerp(const Rgb& a, const Rgb& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

[[gnu::always_inline]] inline Rgb scaled(const Rgb& c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

// std::lround(v) clamped to 0..255, without the library call or a branch:
// this runs for every channel of every pixel, and which way a channel rounds
// is as good as random. From 0.5 up, floor(v + 0.5) is lround(v): the sum is
// exact except where it reaches the next power of two, which is a whole
// number already. Below 0.5 (and NaN) is 0, as the sum would round
// 0.49999999999999994 up.
[[gnu::always_inline]] inline int channel(double v)
{
    const double inRange = std::min(v >= 0.5 ? v : 0.0, 255.0);
    return static_cast<int>(inRange + 0.5);
}

[[gnu::always_inline]] inline QRgb pack(const Rgb& c)
{
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

[[gnu::always_inline]] inline double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QUORVELLE_PIXEL_LOOP void woodPixels(QRgb* line, int width, const double* xs, double y, const double* bendAt,
                                     const double* fibreAt, const double* cloudAt, Rgb light, Rgb dark,
                                     double ringsPerPixel)
{
    for (int i = 0; i < width; ++i) {
        const double ring = (y + 9.0 * bendAt[i] + 0.08 * xs[i]) * ringsPerPixel;
        const double phase = ring - floorOf(ring);
        const double lateWood = smoothstep(0.55, 0.9, phase) * (1 - smoothstep(0.9, 1.0, phase));
        const Rgb c = lerp(light, dark, 0.15 + 0.55 * lateWood + 0.3 * (cloudAt[i] - 0.5));
        line[i] = pack(scaled(c, 1.0 + 0.10 * (fibreAt[i] - 0.5)));
    }
}

// Flat-sawn boards: growth rings bent by noise, dark late-wood lines and
// fine fibres running along the board.
SurfaceDrawer wood(const SurfaceSize& size, const Noise& noise, Rgb light, Rgb dark, double ringsPerPixel)
{
    SurfaceGrid grid(size);
    NoiseRows bends = fractalRows(noise, each(grid.x, [](double x) { return x / 70.0; }),
                                  each(grid.y, [](double y) { return y / 22.0; }), 4);
    NoiseRows fibres = smoothRows(noise, each(grid.x, [](double x) { return x / 9.0 + 100; }),
                                  each(grid.y, [](double y) { return y * 1.3; }));
    NoiseRows clouds = fractalRows(noise, each(grid.x, [](double x) { return x / 40.0 + 50; }),
                                   each(grid.y, [](double y) { return y / 12.0; }), 3);
    // Worked out once for every band the surface is drawn in.
    auto prepared = std::make_shared<const std::tuple<SurfaceGrid, NoiseRows, NoiseRows, NoiseRows>>(
        std::move(grid), std::move(bends), std::move(fibres), std::move(clouds));
    return [size, light, dark, ringsPerPixel, prepared](DeviceRows rows) {
        const auto& grid = std::get<0>(*prepared);
        const auto& bends = std::get<1>(*prepared);
        const auto& fibres = std::get<2>(*prepared);
        const auto& clouds = std::get<3>(*prepared);
        return drawRows(size, rows, [&] {
            return RowPainter([&, bend = NoiseRowCursor(bends), fibre = NoiseRowCursor(fibres),
                               cloud = NoiseRowCursor(clouds)](int row, QRgb* line) mutable {
                woodPixels(line, grid.width(), grid.x.data(), grid.y[std::size_t(row)], bend.at(row).data(),
                           fibre.at(row).data(), cloud.at(row).data(), light, dark, ringsPerPixel);
            });
        });
    };
}

// How much of a marble vein shows at a pixel, from its distances (0 on the
// line, 1 between lines) to a vein and a hairline: 0.28 halo + 0.4 core +
// 0.18 hair, the steep powers by repeated squaring (within a few units in the
// last place of pow, and no call). Where a steep power is too small to change
// the sum's double at all it is left out: a core under 0.35 is less than
// 2^-54 of the halo; a hair under 0.45 is less than 2^-54 of a sum above 1e-5.
[[gnu::always_inline]] inline double veinWeight(double away, double hairAway)
{
    const double halo = away * away * std::sqrt(away);
    const double away2 = away * away;
    const double away4 = away2 * away2;
    const double away8 = away4 * away4;
    const double away32 = (away8 * away8) * (away8 * away8);
    const double core = away < 0.35 ? 0.0 : away32 * away8;
    const double body = 0.28 * halo + 0.4 * core;
    const double hair2 = hairAway * hairAway;
    const double hair4 = hair2 * hair2;
    const double hair8 = hair4 * hair4;
    const double hair16 = hair8 * hair8;
    const double hair = hairAway < 0.45 && body > 1e-5 ? 0.0 : (hair16 * hair16) * hair16 * hair8 * hair4;
    return body + 0.18 * hair;
}

// Veins run on a slant and are pushed about by turbulence: a soft grey halo
// round a thin dark core, plus faint hairlines. Each step a loop of its own
// over the row, so that it is vectorised; away and hairAway hold a row.
QUORVELLE_PIXEL_LOOP void marblePixels(QRgb* line, int width, const double* xs, double y,
                                       const double* turbulentAt, const double* hairBendAt,
                                       const double* cloudAt, double* away, double* hairAway)
{
    const Rgb stone = rgb(0xf5f3ef);
    const Rgb cloud = rgb(0xdcd8d2);
    const Rgb vein = rgb(0x8a9098);
    for (int i = 0; i < width; ++i) {
        const double t = xs[i] * 0.014 + y * 0.035 + 1.8 * turbulentAt[i];
        away[i] = 1.0 - absSine(t * std::numbers::pi);
    }
    for (int i = 0; i < width; ++i) {
        hairAway[i] = 1.0 - absSine((xs[i] * 0.05 - y * 0.03 + 2.0 * hairBendAt[i]) * std::numbers::pi);
    }
    for (int i = 0; i < width; ++i) {
        const double veined = veinWeight(away[i], hairAway[i]);
        Rgb c = lerp(stone, cloud, 1.6 * (cloudAt[i] - 0.35));
        c = lerp(c, vein, veined);
        line[i] = pack(c);
    }
}

SurfaceDrawer marble(const SurfaceSize& size, const Noise& noise)
{
    SurfaceGrid grid(size);
    NoiseRows turbulence = fractalRows(noise, each(grid.x, [](double x) { return x / 32.0; }),
                                       each(grid.y, [](double y) { return y / 32.0; }), 6);
    NoiseRows hairBends = fractalRows(noise, each(grid.x, [](double x) { return x / 15.0 + 9; }),
                                      each(grid.y, [](double y) { return y / 15.0; }), 4);
    NoiseRows clouds = fractalRows(noise, each(grid.x, [](double x) { return x / 35.0 + 40; }),
                                   each(grid.y, [](double y) { return y / 20.0; }), 4);
    // Worked out once for every band the surface is drawn in.
    auto prepared = std::make_shared<const std::tuple<SurfaceGrid, NoiseRows, NoiseRows, NoiseRows>>(
        std::move(grid), std::move(turbulence), std::move(hairBends), std::move(clouds));
    return [size, prepared](DeviceRows rows) {
        const auto& grid = std::get<0>(*prepared);
        const auto& turbulence = std::get<1>(*prepared);
        const auto& hairBends = std::get<2>(*prepared);
        const auto& clouds = std::get<3>(*prepared);
        return drawRows(size, rows, [&] {
            return RowPainter([&, turbulent = NoiseRowCursor(turbulence),
                               hairBend = NoiseRowCursor(hairBends), clouded = NoiseRowCursor(clouds),
                               away = std::vector<double>(grid.x.size()),
                               hairAway = std::vector<double>(grid.x.size())](int row, QRgb* line) mutable {
                marblePixels(line, grid.width(), grid.x.data(), grid.y[std::size_t(row)],
                             turbulent.at(row).data(), hairBend.at(row).data(), clouded.at(row).data(),
                             away.data(), hairAway.data());
            });
        });
    };
}

// The per-pixel grain of a device pixel, a lattice value; rowHash is the
// noise's hash of the pixel's row.
[[gnu::always_inline]] inline double grainAt(int column, std::uint32_t rowHash)
{
    return Noise::latticeInRow(column, rowHash);
}

// Crystals a few pixels across; dark mica sparse, so a caption reads. Each
// layer is sampled on its own slant so no grid shows through; the slanted
// ones cannot share work along a row. Each step a loop of its own over the
// row, so that it is vectorised; quartzAt and micaAt hold a row.
QUORVELLE_PIXEL_LOOP void granitePixels(QRgb* line, int width, const double* xs, double y, const Noise noise,
                                        std::uint32_t grainRow, const double* crystalAt, double* quartzAt,
                                        double* micaAt)
{
    const Rgb grey = rgb(0xbcb6b0);
    const Rgb feldspar = rgb(0xcfab9c);
    const Rgb mica = rgb(0x5a5450);
    const Rgb quartz = rgb(0xeeece8);
    for (int i = 0; i < width; ++i) {
        const double u = xs[i] * 0.8 + y * 0.6;
        const double v = y * 0.8 - xs[i] * 0.6;
        quartzAt[i] = noise.smooth(u / 2.6 + 70, v / 2.6);
    }
    for (int i = 0; i < width; ++i) {
        const double u = xs[i] * 0.8 + y * 0.6;
        const double v = y * 0.8 - xs[i] * 0.6;
        micaAt[i] = noise.smooth(v / 1.6 + 300, u / 1.6);
    }
    for (int i = 0; i < width; ++i) {
        Rgb c = lerp(grey, feldspar, 0.8 * smoothstep(0.5, 0.75, crystalAt[i]));
        c = lerp(c, quartz, 0.6 * smoothstep(0.62, 0.82, quartzAt[i]));
        c = lerp(c, mica, 0.75 * smoothstep(0.8, 0.9, micaAt[i]));
        line[i] = pack(scaled(c, 0.96 + 0.08 * grainAt(i, grainRow)));
    }
}

SurfaceDrawer granite(const SurfaceSize& size, const Noise& noise)
{
    SurfaceGrid grid(size);
    NoiseRows crystals = smoothRows(noise, each(grid.x, [](double x) { return x / 3.6; }),
                                    each(grid.y, [](double y) { return y / 3.6; }));
    // Worked out once for every band the surface is drawn in.
    auto prepared =
        std::make_shared<const std::tuple<SurfaceGrid, NoiseRows>>(std::move(grid), std::move(crystals));
    return [size, noise, prepared](DeviceRows rows) {
        const auto& grid = std::get<0>(*prepared);
        const auto& crystals = std::get<1>(*prepared);
        return drawRows(size, rows, [&] {
            return RowPainter([&, crystal = NoiseRowCursor(crystals),
                               quartzAt = std::vector<double>(grid.x.size()),
                               micaAt = std::vector<double>(grid.x.size())](int row, QRgb* line) mutable {
                granitePixels(line, grid.width(), grid.x.data(), grid.y[std::size_t(row)], noise,
                              noise.rowHash(row), crystal.at(row).data(), quartzAt.data(), micaAt.data());
            });
        });
    };
}

QUORVELLE_PIXEL_LOOP void slatePixels(QRgb* line, int width, std::uint32_t grainRow, const double* layersAt,
                                      const double* cleftAt)
{
    const Rgb dark = rgb(0x3c4650);
    const Rgb light = rgb(0x64707c);
    const Rgb cleft = rgb(0x8090a0);
    for (int i = 0; i < width; ++i) {
        Rgb c = lerp(dark, light, 0.2 + 0.8 * layersAt[i]);
        c = lerp(c, cleft, 0.25 * smoothstep(0.62, 0.7, cleftAt[i]));
        line[i] = pack(scaled(c, 0.95 + 0.1 * grainAt(i, grainRow)));
    }
}

SurfaceDrawer slate(const SurfaceSize& size, const Noise& noise)
{
    SurfaceGrid grid(size);
    NoiseRows layering = fractalRows(noise, each(grid.x, [](double x) { return x / 60.0; }),
                                     each(grid.y, [](double y) { return y / 5.0; }), 5);
    NoiseRows clefts = fractalRows(noise, each(grid.x, [](double x) { return x / 90.0 + 30; }),
                                   each(grid.y, [](double y) { return y / 3.0; }), 2);
    // Worked out once for every band the surface is drawn in.
    auto prepared = std::make_shared<const std::tuple<SurfaceGrid, NoiseRows, NoiseRows>>(
        std::move(grid), std::move(layering), std::move(clefts));
    return [size, noise, prepared](DeviceRows rows) {
        const auto& grid = std::get<0>(*prepared);
        const auto& layering = std::get<1>(*prepared);
        const auto& clefts = std::get<2>(*prepared);
        return drawRows(size, rows, [&] {
            return RowPainter([&, layers = NoiseRowCursor(layering),
                               cleft = NoiseRowCursor(clefts)](int row, QRgb* line) mutable {
                slatePixels(line, grid.width(), noise.rowHash(row), layers.at(row).data(),
                            cleft.at(row).data());
            });
        });
    };
}

// Threads are a few pixels wide; each one is shaded round across its width
// and varies a little in colour along its length.
double threadShade(double position, double width)
{
    const double across = (position - std::floor(position / width) * width) / width;
    return 0.82 + 0.18 * std::sin(across * std::numbers::pi);
}

QUORVELLE_PIXEL_LOOP void denimPixels(QRgb* line, int width, const int* cellX, int cellY,
                                      std::uint32_t grainRow, const double* fadeAt, const double* slubAt)
{
    const Rgb warp = rgb(0x2e4f80);
    const Rgb worn = rgb(0x6484b4);
    const Rgb weft = rgb(0x8ea2c2);
    for (int i = 0; i < width; ++i) {
        // 3/1 twill: the indigo warp runs over three weft threads, shifted
        // one per row, which gives the fine diagonal of denim.
        const bool warpOnTop = ((cellX[i] + cellY) % 4) != 0;
        // Both worked out and one taken: no branch in the loop.
        const Rgb onTop = lerp(warp, worn, 1.4 * (fadeAt[i] - 0.35) + 0.3 * slubAt[i]);
        const Rgb under = lerp(weft, warp, 0.2 * slubAt[i]);
        const Rgb c{warpOnTop ? onTop.r : under.r, warpOnTop ? onTop.g : under.g,
                    warpOnTop ? onTop.b : under.b};
        line[i] = pack(scaled(c, 0.93 + 0.14 * grainAt(i, grainRow)));
    }
}

SurfaceDrawer denim(const SurfaceSize& size, const Noise& noise)
{
    SurfaceGrid grid(size);
    NoiseRows fading = fractalRows(noise, each(grid.x, [](double x) { return x / 45.0; }),
                                   each(grid.y, [](double y) { return y / 18.0; }), 4);
    NoiseRows slubs = smoothRows(noise, each(grid.x, [](double x) { return x * 0.9; }),
                                 each(grid.y, [](double y) { return y / 12.0; }));
    // Worked out once for every band the surface is drawn in.
    auto prepared = std::make_shared<const std::tuple<SurfaceGrid, NoiseRows, NoiseRows>>(
        std::move(grid), std::move(fading), std::move(slubs));
    return [size, noise, prepared](DeviceRows rows) {
        const auto& grid = std::get<0>(*prepared);
        const auto& fading = std::get<1>(*prepared);
        const auto& slubs = std::get<2>(*prepared);
        return drawRows(size, rows, [&] {
            return RowPainter([&, fade = NoiseRowCursor(fading),
                               slub = NoiseRowCursor(slubs)](int row, QRgb* line) mutable {
                denimPixels(line, grid.width(), grid.cellX.data(), grid.cellY[std::size_t(row)],
                            noise.rowHash(row), fade.at(row).data(), slub.at(row).data());
            });
        });
    };
}

// Plain weave: over one, under one, each thread two 1x pixels wide.
constexpr int linenCell = 2;

QUORVELLE_PIXEL_LOOP void linenPixels(QRgb* line, int width, const int* cellX, int threadRow,
                                      double weftShade, const double* warpShade, const double* warpSlubAt,
                                      const double* weftSlubAt, const double* unevenAt)
{
    const Rgb thread = rgb(0xddd0b4);
    for (int i = 0; i < width; ++i) {
        const bool warpOnTop = ((cellX[i] / linenCell + threadRow) % 2) == 0;
        const double warpSlubHere = warpSlubAt[i];
        const double weftSlubHere = weftSlubAt[i];
        const double warpShadeHere = warpShade[i];
        const double slub = warpOnTop ? warpSlubHere : weftSlubHere;
        const double shade = warpOnTop ? warpShadeHere : weftShade;
        const Rgb c = scaled(thread, shade * (0.9 + 0.16 * slub));
        line[i] = pack(scaled(c, 0.96 + 0.08 * unevenAt[i]));
    }
}

SurfaceDrawer linen(const SurfaceSize& size, const Noise& noise)
{
    const int cell = linenCell;
    SurfaceGrid grid(size);
    const auto threadOf = [&](int at) { return double(at / cell); };
    NoiseRows warpSlubs = smoothRows(noise, each(grid.cellX, [&](int x) { return threadOf(x) * 3.1; }),
                                     each(grid.y, [](double y) { return y / 14.0; }));
    NoiseRows weftSlubs = smoothRows(noise, each(grid.x, [](double x) { return x / 14.0; }),
                                     each(grid.cellY, [&](int y) { return threadOf(y) * 3.1 + 50; }));
    NoiseRows unevenness = fractalRows(noise, each(grid.x, [](double x) { return x / 30.0; }),
                                       each(grid.y, [](double y) { return y / 30.0; }), 3);
    std::vector<double> warpShade = each(grid.x, [&](double x) { return threadShade(x, cell); });
    // Worked out once for every band the surface is drawn in.
    auto prepared =
        std::make_shared<const std::tuple<SurfaceGrid, NoiseRows, NoiseRows, NoiseRows, std::vector<double>>>(
            std::move(grid), std::move(warpSlubs), std::move(weftSlubs), std::move(unevenness),
            std::move(warpShade));
    return [size, cell, prepared](DeviceRows rows) {
        const auto& grid = std::get<0>(*prepared);
        const auto& warpSlubs = std::get<1>(*prepared);
        const auto& weftSlubs = std::get<2>(*prepared);
        const auto& unevenness = std::get<3>(*prepared);
        const auto& warpShade = std::get<4>(*prepared);
        return drawRows(size, rows, [&] {
            return RowPainter([&, warpSlub = NoiseRowCursor(warpSlubs), weftSlub = NoiseRowCursor(weftSlubs),
                               uneven = NoiseRowCursor(unevenness)](int row, QRgb* line) mutable {
                linenPixels(line, grid.width(), grid.cellX.data(), grid.cellY[std::size_t(row)] / cell,
                            threadShade(grid.y[std::size_t(row)], cell) * 0.93, warpShade.data(),
                            warpSlub.at(row).data(), weftSlub.at(row).data(), uneven.at(row).data());
            });
        });
    };
}

} // namespace

SurfaceDrawer makeTexture(Texture texture, const SurfaceSize& size, std::uint32_t seed)
{
    const Noise noise(seed);
    switch (texture) {
    case Texture::Oak:
        return wood(size, noise, rgb(0xe2b57c), rgb(0xa06a38), 0.16);
    case Texture::Walnut:
        return wood(size, noise, rgb(0x8a5a38), rgb(0x3e2416), 0.11);
    case Texture::Marble:
        return marble(size, noise);
    case Texture::Granite:
        return granite(size, noise);
    case Texture::Slate:
        return slate(size, noise);
    case Texture::Denim:
        return denim(size, noise);
    case Texture::Linen:
        return linen(size, noise);
    case Texture::None:
        break;
    }
    return [size](DeviceRows rows) {
        return drawRows(size, rows, [&] {
            return RowPainter(
                [&](int, QRgb* line) { std::fill_n(line, size.width * size.scale, qRgb(128, 128, 128)); });
        });
    };
}

namespace {

QUORVELLE_PIXEL_LOOP void brushedPixels(QRgb* line, int width, Rgb color, std::uint32_t grainRow,
                                        const double* streakAt, const double* hairAt)
{
    for (int i = 0; i < width; ++i) {
        const double sparkle = grainAt(i, grainRow) - 0.5;
        line[i] =
            pack(scaled(color, 1.0 + 0.16 * (streakAt[i] - 0.5) + 0.08 * (hairAt[i] - 0.5) + 0.03 * sparkle));
    }
}

} // namespace

SurfaceDrawer makeBrushedGrain(const QColor& base, const SurfaceSize& size, std::uint32_t seed)
{
    const Noise noise(seed);
    const Rgb color{double(base.red()), double(base.green()), double(base.blue())};
    SurfaceGrid grid(size);
    // Long streaks along x; each row its own, with a faint fine sparkle.
    NoiseRows streaks = fractalRows(noise, each(grid.x, [](double x) { return x / 80.0; }),
                                    each(grid.y, [](double y) { return y * 1.7; }), 3);
    NoiseRows hairs = smoothRows(noise, each(grid.x, [](double x) { return x / 6.0; }),
                                 each(grid.y, [](double y) { return y * 2.3 + 300; }));
    // Worked out once for every band the surface is drawn in.
    auto prepared = std::make_shared<const std::tuple<SurfaceGrid, NoiseRows, NoiseRows>>(
        std::move(grid), std::move(streaks), std::move(hairs));
    return [size, noise, color, prepared](DeviceRows rows) {
        const auto& grid = std::get<0>(*prepared);
        const auto& streaks = std::get<1>(*prepared);
        const auto& hairs = std::get<2>(*prepared);
        return drawRows(size, rows, [&] {
            return RowPainter([&, streak = NoiseRowCursor(streaks),
                               hair = NoiseRowCursor(hairs)](int row, QRgb* line) mutable {
                brushedPixels(line, grid.width(), color, noise.rowHash(row), streak.at(row).data(),
                              hair.at(row).data());
            });
        });
    };
}

namespace {

// One row of a surface recoloured: each pixel's lightness moved from the
// own colour's to the tint's, between black, the tint and white. Each choice
// takes the operands of one division, not one of two quotients: the same
// results, with no branch and fewer divisions, so the loop is vectorised.
QUORVELLE_PIXEL_LOOP void tintRow(QRgb* line, int width, Rgb colour, double fromLevel, double toLevel)
{
    for (int x = 0; x < width; ++x) {
        const double level = lightness(rgb(line[x]));
        const bool lighter = level >= fromLevel;
        const double quotient = (lighter ? (1.0 - toLevel) * (level - fromLevel) : toLevel * level) /
                                (lighter ? 1.0 - fromLevel : fromLevel);
        const double mapped = lighter ? toLevel + quotient : quotient;
        const bool up = mapped >= toLevel;
        const double share = (up ? mapped - toLevel : toLevel - mapped) /
                             (up ? std::max(1e-6, 1.0 - toLevel) : std::max(1e-6, toLevel));
        const double extreme = up ? 255.0 : 0.0;
        line[x] = pack(lerp(colour, Rgb{extreme, extreme, extreme}, share));
    }
}

} // namespace

QImage tintedSurface(QImage surface, const QColor& own, const QColor& tint, bool alone)
{
    const Rgb target{double(tint.red()), double(tint.green()), double(tint.blue())};
    const double from = std::clamp(lightness(rgb(own.rgb())), 0.01, 0.99);
    const double to = lightness(target);
    QImage result = std::move(surface);
    result.convertTo(QImage::Format_RGB32);
    uchar* const bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const int width = result.width();
    const auto band = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            tintRow(reinterpret_cast<QRgb*>(bits + y * stride), width, target, from, to);
        }
    };
    if (alone) {
        band(0, result.height());
    } else {
        forEachRowBand(result.height(), width, band);
    }
    return result;
}

} // namespace styles
