// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Textures.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace templategen {

namespace {

struct Rgb
{
    double r, g, b;
};

Rgb rgb(QRgb c)
{
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

Rgb lerp(const Rgb& a, const Rgb& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(const Rgb& c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

QRgb pack(const Rgb& c)
{
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Where a pixel of a surface drawn at some scale lies on the 1x surface: x and
// y are its centre in 1x pixel coordinates (exactly the pixel's own at scale 1),
// cellX and cellY the 1x pixel it falls in, for patterns that come in whole
// pixels (threads). Per-pixel grain uses grainX and grainY, the pixel itself,
// so a larger drawing gets finer grain rather than bigger specks.
struct Sample
{
    double x, y;
    int cellX, cellY;
    int grainX, grainY;
};

using PixelFunction = std::function<Rgb(const Sample&)>;

QImage fill(const SurfaceSize& size, const PixelFunction& pixel)
{
    const int scale = size.scale;
    QImage image(size.width * scale, size.height * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const Sample at{(x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5, x / scale, y / scale, x, y};
            line[x] = pack(pixel(at));
        }
    }
    return image;
}

// Flat-sawn boards: growth rings bent by noise, dark late-wood lines and
// fine fibres running along the board.
QImage wood(const SurfaceSize& size, const Noise& noise, Rgb light, Rgb dark, double ringsPerPixel)
{
    return fill(size, [&](const Sample& at) {
        const double x = at.x;
        const double y = at.y;
        const double bend = 9.0 * noise.fractal(x / 70.0, y / 22.0, 4);
        const double ring = (y + bend + 0.08 * x) * ringsPerPixel;
        const double phase = ring - std::floor(ring);
        const double lateWood = smoothstep(0.55, 0.9, phase) * (1 - smoothstep(0.9, 1.0, phase));
        const double fibre = noise.smooth(x / 9.0 + 100, y * 1.3) - 0.5;
        const double cloud = noise.fractal(x / 40.0 + 50, y / 12.0, 3);
        Rgb c = lerp(light, dark, 0.15 + 0.55 * lateWood + 0.3 * (cloud - 0.5));
        return scaled(c, 1.0 + 0.10 * fibre);
    });
}

QImage marble(const SurfaceSize& size, const Noise& noise)
{
    const Rgb stone = rgb(0xf5f3ef);
    const Rgb cloud = rgb(0xdcd8d2);
    const Rgb vein = rgb(0x8a9098);
    return fill(size, [&](const Sample& at) {
        const double x = at.x;
        const double y = at.y;
        // Veins run on a slant and are pushed about by turbulence: a soft grey
        // halo round a thin dark core, plus faint hairlines.
        const double t = x * 0.014 + y * 0.035 + 1.8 * noise.fractal(x / 32.0, y / 32.0, 6);
        const double across = std::abs(std::sin(t * std::numbers::pi));
        const double halo = std::pow(1.0 - across, 2.5);
        const double core = std::pow(1.0 - across, 40.0);
        const double hair = std::pow(
            1.0 - std::abs(std::sin((x * 0.05 - y * 0.03 + 2.0 * noise.fractal(x / 15.0 + 9, y / 15.0, 4)) *
                                    std::numbers::pi)),
            60.0);
        Rgb c = lerp(stone, cloud, 1.6 * (noise.fractal(x / 35.0 + 40, y / 20.0, 4) - 0.35));
        c = lerp(c, vein, 0.28 * halo + 0.4 * core + 0.18 * hair);
        return c;
    });
}

QImage granite(const SurfaceSize& size, const Noise& noise)
{
    const Rgb grey = rgb(0xbcb6b0);
    const Rgb feldspar = rgb(0xcfab9c);
    const Rgb mica = rgb(0x5a5450);
    const Rgb quartz = rgb(0xeeece8);
    return fill(size, [&](const Sample& at) {
        const double x = at.x;
        const double y = at.y;
        // Crystals a few pixels across; dark mica sparse, so a caption reads.
        // Each layer is sampled on its own slant so no grid shows through.
        const double u = x * 0.8 + y * 0.6;
        const double v = y * 0.8 - x * 0.6;
        Rgb c = lerp(grey, feldspar, 0.8 * smoothstep(0.5, 0.75, noise.smooth(x / 3.6, y / 3.6)));
        c = lerp(c, quartz, 0.6 * smoothstep(0.62, 0.82, noise.smooth(u / 2.6 + 70, v / 2.6)));
        c = lerp(c, mica, 0.75 * smoothstep(0.8, 0.9, noise.smooth(v / 1.6 + 300, u / 1.6)));
        return scaled(c, 0.96 + 0.08 * noise.lattice(at.grainX, at.grainY));
    });
}

QImage slate(const SurfaceSize& size, const Noise& noise)
{
    const Rgb dark = rgb(0x3c4650);
    const Rgb light = rgb(0x64707c);
    return fill(size, [&](const Sample& at) {
        const double x = at.x;
        const double y = at.y;
        const double layers = noise.fractal(x / 60.0, y / 5.0, 5);
        const double cleft = smoothstep(0.62, 0.7, noise.fractal(x / 90.0 + 30, y / 3.0, 2));
        Rgb c = lerp(dark, light, 0.2 + 0.8 * layers);
        c = lerp(c, rgb(0x8090a0), 0.25 * cleft);
        return scaled(c, 0.95 + 0.1 * noise.lattice(at.grainX, at.grainY));
    });
}

// Threads are a few pixels wide; each one is shaded round across its width
// and varies a little in colour along its length.
double threadShade(double position, double width)
{
    const double across = (position - std::floor(position / width) * width) / width;
    return 0.82 + 0.18 * std::sin(across * std::numbers::pi);
}

QImage denim(const SurfaceSize& size, const Noise& noise)
{
    const Rgb warp = rgb(0x2e4f80);
    const Rgb worn = rgb(0x6484b4);
    const Rgb weft = rgb(0x8ea2c2);
    return fill(size, [&](const Sample& at) {
        const double x = at.x;
        const double y = at.y;
        // 3/1 twill: the indigo warp runs over three weft threads, shifted one
        // per row, which gives the fine diagonal of denim.
        const bool warpOnTop = ((at.cellX + at.cellY) % 4) != 0;
        const double fade = noise.fractal(x / 45.0, y / 18.0, 4);
        const double slub = noise.smooth(x * 0.9, y / 12.0);
        Rgb c = warpOnTop ? lerp(warp, worn, 1.4 * (fade - 0.35) + 0.3 * slub) : lerp(weft, warp, 0.2 * slub);
        return scaled(c, 0.93 + 0.14 * noise.lattice(at.grainX, at.grainY));
    });
}

QImage linen(const SurfaceSize& size, const Noise& noise)
{
    const Rgb thread = rgb(0xddd0b4);
    return fill(size, [&](const Sample& at) {
        const double x = at.x;
        const double y = at.y;
        // Plain weave: over one, under one.
        const int cell = 2;
        const int column = at.cellX / cell;
        const int row = at.cellY / cell;
        const bool warpOnTop = ((column + row) % 2) == 0;
        const double slub =
            warpOnTop ? noise.smooth(column * 3.1, y / 14.0) : noise.smooth(x / 14.0, row * 3.1 + 50);
        const double shade = warpOnTop ? threadShade(x, cell) : threadShade(y, cell) * 0.93;
        Rgb c = scaled(thread, shade * (0.9 + 0.16 * slub));
        return scaled(c, 0.96 + 0.08 * noise.fractal(x / 30.0, y / 30.0, 3));
    });
}

} // namespace

QImage makeTexture(Texture texture, const SurfaceSize& size, std::uint32_t seed)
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
    return fill(size, [](const Sample&) { return Rgb{128, 128, 128}; });
}

QImage makeBrushedGrain(const QColor& base, const SurfaceSize& size, std::uint32_t seed)
{
    const Noise noise(seed);
    const Rgb color{double(base.red()), double(base.green()), double(base.blue())};
    return fill(size, [&](const Sample& at) {
        const double x = at.x;
        const double y = at.y;
        // Long streaks along x; each row its own, with a faint fine sparkle.
        const double streak = noise.fractal(x / 80.0, y * 1.7, 3) - 0.5;
        const double hair = noise.smooth(x / 6.0, y * 2.3 + 300) - 0.5;
        const double sparkle = noise.lattice(at.grainX, at.grainY) - 0.5;
        return scaled(color, 1.0 + 0.16 * streak + 0.08 * hair + 0.03 * sparkle);
    });
}

} // namespace templategen
