// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Build-time tool: renders one SVG file into a PNG of a given size, or into
// ready pixels when the output's name ends in ".pixels": the width and the
// height as 32-bit little-endian numbers, then the rows of 32-bit ARGB words
// in the machine's order, which the program takes as they are, without an
// image reader (see art::fromResource).
//
//   quorvelle_render_svg <input.svg> <output.png|.pixels> <width> <height> [--opaque]
//
// --opaque writes a 24-bit picture without alpha and refuses an SVG that
// leaves any pixel less than fully covered, so a forgotten background shows
// up as a build error instead of as a black corner.

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <optional>

namespace {

struct Request
{
    QString input;
    QString output;
    QSize size;
    bool opaque = false;
};

std::optional<Request> parse(const QStringList& arguments)
{
    if (arguments.size() != 5 && !(arguments.size() == 6 && arguments[5] == QLatin1String("--opaque"))) {
        return std::nullopt;
    }
    bool widthOk = false;
    bool heightOk = false;
    const QSize size(arguments[3].toInt(&widthOk), arguments[4].toInt(&heightOk));
    if (!widthOk || !heightOk || size.isEmpty()) {
        return std::nullopt;
    }
    return Request{arguments[1], arguments[2], size, arguments.size() == 6};
}

bool fullyOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

bool writePixels(const QImage& image, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (const int side : {argb.width(), argb.height()}) {
        const auto value = static_cast<quint32>(side);
        const char bytes[] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
        file.write(bytes, sizeof bytes);
    }
    for (int y = 0; y < argb.height(); ++y) {
        file.write(reinterpret_cast<const char*>(argb.constScanLine(y)), qint64(argb.width()) * 4);
    }
    return file.error() == QFileDevice::NoError && file.flush();
}

int fail(const char* message, const QString& path)
{
    std::fprintf(stderr, "quorvelle_render_svg: %s: %s\n", message, qPrintable(path));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // No GUI application on purpose: the SVG files carry their text as paths,
    // and an SVG that draws text anyway stops here with Qt's message that fonts
    // need a GUI application, instead of depending on the build machine's fonts.
    const QCoreApplication application(argc, argv);

    const std::optional<Request> request = parse(QCoreApplication::arguments());
    if (!request) {
        std::fprintf(
            stderr,
            "usage: quorvelle_render_svg <input.svg> <output.png|.pixels> <width> <height> [--opaque]\n");
        return 2;
    }

    QSvgRenderer renderer(request->input);
    if (!renderer.isValid()) {
        return fail("not a readable SVG file", request->input);
    }

    QImage image(request->size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), request->size));
    }

    if (request->opaque) {
        if (!fullyOpaque(image)) {
            return fail("--opaque given but the picture is not covered everywhere", request->input);
        }
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    const bool written = request->output.endsWith(QLatin1String(".pixels"))
                             ? writePixels(image, request->output)
                             : image.save(request->output, "PNG");
    if (!written) {
        return fail("cannot write", request->output);
    }
    return 0;
}
