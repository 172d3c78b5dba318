// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/output/SaveWorkshop.h"

#include "output/ScratchFolder.h"
#include "tests/support/FileCheck.h"
#include "tests/support/FrameSettling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace outputtest {

using testsupport::builtConverter;
using testsupport::contents;
using testsupport::writeFile;

SaveWorkshop::SaveWorkshop(const QImage& background)
{
    app.addStyle(QStringLiteral("Set"), QStringLiteral("Style"), background);
    window = std::make_unique<MainWindow>(app.path());
    window->start();
}

SaveWorkshop::~SaveWorkshop()
{
    if (window) {
        testsupport::settleFrames(*window);
    }
}

bool SaveWorkshop::installRealConverter() const
{
    return QFileInfo(builtConverter()).isExecutable() && QFile::link(builtConverter(), converterPath());
}

bool SaveWorkshop::installProgramAsConverter(const QString& program) const
{
    return QFile::copy(program, converterPath());
}

QStringList SaveWorkshop::strayAppFiles() const
{
    QStringList entries =
        QDir(app.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("Template"));
    entries.removeAll(QStringLiteral("conv32"));
    return entries;
}

QImage gradientBackground()
{
    QImage image(120, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(2 * x, 6 * y, 255 - x));
        }
    }
    return image;
}

QImage roundedBackground()
{
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, 120, 40), 12, 12);
    painter.fillPath(shape, QColor(30, 140, 90));
    return image;
}

QStringList scratchFolders()
{
    return QDir(QDir::tempPath())
        .entryList({output::ScratchFolder::namePrefix() + QLatin1Char('*')},
                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace outputtest
