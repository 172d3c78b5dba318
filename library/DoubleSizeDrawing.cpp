// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "library/DoubleSizeDrawing.h"

#include "picture/PictureLoader.h"

#include <QFileInfo>

namespace library {

QString findDoubleSizeDrawing(const QString& stylePath)
{
    const QFileInfo style(stylePath);
    if (style.fileName().isEmpty() || style.fileName().contains(QLatin1Char('.'))) {
        return {};
    }
    const QString path = doubleSizeDrawingPath(stylePath);
    return QFileInfo(path).isFile() ? path : QString();
}

QImage loadDoubleSizeDrawing(const QString& stylePath, const QSize& styleSize, picture::PictureLoader& loader)
{
    const QString path = findDoubleSizeDrawing(stylePath);
    if (path.isEmpty()) {
        return {};
    }
    const picture::LoadedPicture loaded = loader.load(path);
    if (!loaded.ok() || loaded.image.size() != styleSize * 2) {
        return {};
    }
    return loaded.image;
}

} // namespace library
