// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "library/IconFiles.h"

#include "picture/SvgHelper.h"

#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

namespace library {

namespace {

IconOrRefusal fromSvg(const QByteArray& bytes, const QString& name)
{
    const picture::RedrawnSvg redrawn = picture::redrawnSvg(bytes);
    if (!redrawn.ok()) {
        return IconRefusal{redrawn.error, redrawn.tooLarge};
    }
    render::CaptionIcon icon;
    icon.source = name;
    icon.drawings.append({0, redrawn.svg});
    const QRectF box = QSvgRenderer(redrawn.svg).viewBoxF();
    if (box.width() > 0 && box.height() > 0) {
        icon.aspect = box.width() / box.height();
    }
    return icon;
}

IconOrRefusal fromPicture(const picture::LoadedPicture& loaded, const QString& name)
{
    if (!loaded.ok()) {
        return IconRefusal{loaded.error.isEmpty() ? QStringLiteral("not a readable picture") : loaded.error,
                           loaded.tooLarge};
    }
    render::CaptionIcon icon;
    icon.source = name;
    const QImage& image = loaded.image;
    icon.picture = image.width() > largestIconPicture || image.height() > largestIconPicture
                       ? image.scaled(largestIconPicture, largestIconPicture, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation)
                       : image;
    icon.aspect = qreal(image.width()) / image.height();
    return icon;
}

} // namespace

IconOrRefusal iconFromFile(const QString& path, picture::PictureLoader& loader)
{
    // A file that cannot be opened is no icon for a reason of its own,
    // which is the one to say.
    if (QFile opened(path); !opened.open(QIODevice::ReadOnly)) {
        return IconRefusal{opened.errorString()};
    }
    std::variant<QByteArray, picture::LoadedPicture> read = picture::readPictureFile(path);
    const QString name = QFileInfo(path).fileName();
    if (const auto* refused = std::get_if<picture::LoadedPicture>(&read)) {
        return fromPicture(*refused, name);
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    return picture::looksLikeSvg(bytes) ? fromSvg(bytes, name) : fromPicture(loader.loadData(bytes), name);
}

IconOrRefusal iconNamed(const QString& nameOrFile, const IconTheme& theme, picture::PictureLoader& loader)
{
    if (!nameOrFile.contains(QLatin1Char('/'))) {
        if (std::optional<render::CaptionIcon> icon = theme.icon(nameOrFile)) {
            return *std::move(icon);
        }
        if (!QFileInfo::exists(nameOrFile)) {
            return IconRefusal{
                theme.folder().isEmpty()
                    ? QStringLiteral("no such file, and the icon theme '%1' is not installed")
                          .arg(QLatin1String(iconThemeName))
                    : QStringLiteral("no icon of that name in the theme '%1', and no such file")
                          .arg(QLatin1String(iconThemeName))};
        }
    }
    return iconFromFile(nameOrFile, loader);
}

} // namespace library
