// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-svg: draws one SVG file read from standard input and writes the
// drawing again to standard output as plain SVG made by Qt's own generator
// (see SvgHelper.h). Started with limits on time and memory, so that a file
// that crashes or stalls the SVG reader ends only this process. Exit codes:
// 0 drawn, 3 not an SVG, 4 the drawing too large, 5 a raster picture inside,
// 1 anything else.

#include "picture/PictureLimits.h"
#include "picture/SvgHelper.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <cstdio>
#include <unistd.h>

namespace {

QByteArray standardInput()
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0) {
            return {};
        }
        if (got == 0 || bytes.size() + got > picture::limits::maxFileBytes) {
            return got == 0 ? bytes : QByteArray();
        }
        bytes.append(chunk, got);
    }
}

bool writeAll(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote <= 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "%s: draws SVG files for the Quorvelle programs, which start it\n", argv[0]);
        return 2;
    }
    alarm(static_cast<unsigned>(picture::limits::metafileMilliseconds / 1000 + 1));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // text in an SVG needs fonts
    const QByteArray file = standardInput();
    QSvgRenderer renderer(file);
    const QRectF box = renderer.viewBoxF();
    if (file.isEmpty() || !renderer.isValid() || !(box.width() > 0) || !(box.height() > 0)) {
        return 3;
    }
    // The drawing fills a box of a fixed size, whatever the file claims.
    const qreal side = picture::redrawnSvgSide;
    const QSizeF drawn = box.width() >= box.height() ? QSizeF(side, side * box.height() / box.width())
                                                     : QSizeF(side * box.width() / box.height(), side);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&output);
    generator.setViewBox(QRectF(QPointF(0, 0), drawn));
    generator.setSize(drawn.toSize());
    QPainter painter(&generator);
    renderer.render(&painter, QRectF(QPointF(0, 0), drawn));
    painter.end();
    const QByteArray svg = output.data();
    if (svg.size() > picture::maxRedrawnSvgBytes) {
        return 4;
    }
    // A picture inside would be decoded by the program that draws the icon.
    if (svg.contains("<image")) {
        return 5;
    }
    // What the program will draw, drawn here first, within the time limit.
    QImage trial(picture::trialDrawingSide, picture::trialDrawingSide, QImage::Format_ARGB32_Premultiplied);
    trial.fill(Qt::transparent);
    QPainter trialPainter(&trial);
    QSvgRenderer redrawn(svg);
    if (!redrawn.isValid()) {
        return 1;
    }
    redrawn.render(&trialPainter, QRectF(trial.rect()));
    trialPainter.end();
    return writeAll(svg) ? 0 : 1;
}
