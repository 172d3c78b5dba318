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

using PixelFunction = std::function<Rgb(int x, int y)>;

QImage fill(int width, int height, const PixelFunction& pixel)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = pack(pixel(x, y));
        }
    }
    return image;
}

// Flat-sawn boards: growth rings bent by noise, dark late-wood lines and
// fine fibres running along the board.
QImage wood(int width, int height, const Noise& noise, Rgb light, Rgb dark, double ringsPerPixel)
{
    return fill(width, height, [&](int x, int y) {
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

QImage marble(int width, int height, const Noise& noise)
{
    const Rgb stone = rgb(0xf4f2ee);
    const Rgb cloud = rgb(0xe0dcd6);
    const Rgb vein = rgb(0x7d8590);
    return fill(width, height, [&](int x, int y) {
        const double turbulence = noise.fractal(x / 45.0, y / 45.0, 5);
        const double t = x * 0.018 + y * 0.04 + 6.0 * turbulence;
        const double main = std::pow(1.0 - std::abs(std::sin(t * std::numbers::pi)), 14.0);
        const double fine =
            std::pow(1.0 - std::abs(std::sin((t * 2.7 + 3.0 * noise.fractal(x / 20.0 + 9, y / 20.0, 3)) *
                                             std::numbers::pi)),
                     30.0);
        Rgb c = lerp(stone, cloud, noise.fractal(x / 30.0 + 40, y / 30.0, 3));
        c = lerp(c, vein, 0.75 * main + 0.3 * fine);
        return c;
    });
}

QImage granite(int width, int height, const Noise& noise)
{
    const Rgb grey = rgb(0x9a9795);
    const Rgb pink = rgb(0xc49a8c);
    const Rgb black = rgb(0x2a2826);
    const Rgb white = rgb(0xe8e6e2);
    return fill(width, height, [&](int x, int y) {
        const double grain = noise.smooth(x / 1.6, y / 1.6);
        const double crystal = noise.smooth(x / 3.5 + 70, y / 3.5);
        Rgb c = lerp(grey, pink, smoothstep(0.45, 0.8, crystal));
        c = lerp(c, black, smoothstep(0.68, 0.8, grain));
        c = lerp(c, white, smoothstep(0.85, 0.95, noise.lattice(x, y + 999)));
        return scaled(c, 0.92 + 0.16 * noise.fractal(x / 25.0, y / 25.0, 3));
    });
}

QImage slate(int width, int height, const Noise& noise)
{
    const Rgb dark = rgb(0x3c4650);
    const Rgb light = rgb(0x64707c);
    return fill(width, height, [&](int x, int y) {
        const double layers = noise.fractal(x / 60.0, y / 5.0, 5);
        const double cleft = smoothstep(0.62, 0.7, noise.fractal(x / 90.0 + 30, y / 3.0, 2));
        Rgb c = lerp(dark, light, 0.2 + 0.8 * layers);
        c = lerp(c, rgb(0x8090a0), 0.25 * cleft);
        return scaled(c, 0.95 + 0.1 * noise.lattice(x, y));
    });
}

// Threads are a few pixels wide; each one is shaded round across its width
// and varies a little in colour along its length.
double threadShade(double position, double width)
{
    const double across = (position - std::floor(position / width) * width) / width;
    return 0.82 + 0.18 * std::sin(across * std::numbers::pi);
}

QImage denim(int width, int height, const Noise& noise)
{
    const Rgb warp = rgb(0x2f5488);
    const Rgb weft = rgb(0xc4cedc);
    return fill(width, height, [&](int x, int y) {
        // 3/1 twill: the warp runs over three weft threads, shifted one per row.
        const int cell = 2;
        const int column = x / cell;
        const int row = y / cell;
        const bool warpOnTop = ((column + row) % 4) != 0;
        const double fade = noise.fractal(x / 50.0, y / 20.0, 4);
        Rgb c;
        if (warpOnTop) {
            c = lerp(warp, rgb(0x5a7fb0), 0.6 * fade + 0.25 * noise.lattice(column, 7));
            c = scaled(c, threadShade(x, cell));
        } else {
            c = scaled(weft, threadShade(y, cell) * (0.9 + 0.1 * noise.lattice(row, 11)));
        }
        return scaled(c, 0.94 + 0.12 * noise.smooth(x / 3.0, y / 3.0));
    });
}

QImage linen(int width, int height, const Noise& noise)
{
    const Rgb thread = rgb(0xddd0b4);
    return fill(width, height, [&](int x, int y) {
        // Plain weave: over one, under one.
        const int cell = 3;
        const int column = x / cell;
        const int row = y / cell;
        const bool warpOnTop = ((column + row) % 2) == 0;
        const double slub =
            warpOnTop ? noise.smooth(column * 3.1, y / 14.0) : noise.smooth(x / 14.0, row * 3.1 + 50);
        const double shade = warpOnTop ? threadShade(x, cell) : threadShade(y, cell) * 0.93;
        Rgb c = scaled(thread, shade * (0.9 + 0.16 * slub));
        return scaled(c, 0.96 + 0.08 * noise.fractal(x / 30.0, y / 30.0, 3));
    });
}

} // namespace

QImage makeTexture(Texture texture, int width, int height, std::uint32_t seed)
{
    const Noise noise(seed);
    switch (texture) {
    case Texture::Oak:
        return wood(width, height, noise, rgb(0xe2b57c), rgb(0xa06a38), 0.16);
    case Texture::Walnut:
        return wood(width, height, noise, rgb(0x8a5a38), rgb(0x3e2416), 0.11);
    case Texture::Marble:
        return marble(width, height, noise);
    case Texture::Granite:
        return granite(width, height, noise);
    case Texture::Slate:
        return slate(width, height, noise);
    case Texture::Denim:
        return denim(width, height, noise);
    case Texture::Linen:
        return linen(width, height, noise);
    case Texture::None:
        break;
    }
    return fill(width, height, [](int, int) { return Rgb{128, 128, 128}; });
}

QImage makeBrushedGrain(const QColor& base, int width, int height, std::uint32_t seed)
{
    const Noise noise(seed);
    const Rgb colour{double(base.red()), double(base.green()), double(base.blue())};
    return fill(width, height, [&](int x, int y) {
        // Long streaks along x; each row its own, with a faint fine sparkle.
        const double streak = noise.fractal(x / 80.0, y * 1.7, 3) - 0.5;
        const double hair = noise.smooth(x / 6.0, y * 2.3 + 300) - 0.5;
        const double sparkle = noise.lattice(x, y) - 0.5;
        return scaled(colour, 1.0 + 0.16 * streak + 0.08 * hair + 0.03 * sparkle);
    });
}

} // namespace templategen
