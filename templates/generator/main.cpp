// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-templategen: draws the template library into a folder, one
// sub-folder per button set and one extensionless PNG file per style, with
// the same style drawn at twice the size beside it for HiDPI screens.

#include "library/DoubleSizeDrawing.h"
#include "styles/StylePainter.h"
#include "styles/StyleTable.h"

#include <QDir>
#include <QImageWriter>
#include <cstdio>

namespace {

bool writePng(const QImage& image, const QString& path)
{
    // Style names have no extension, so the format is given explicitly.
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const auto& style : styles::styleTable()) {
        const QString set = QString::fromUtf8(style.set);
        if (!root.mkpath(set)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(root.filePath(set)));
            return 1;
        }
        const QString path = root.filePath(set + '/' + QString::fromUtf8(style.name));
        if (!writePng(styles::paintStyle(style), path) ||
            !writePng(styles::paintStyle(style, 2), library::doubleSizeDrawingPath(path))) {
            return 1;
        }
    }
    return 0;
}
