// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/Information.h"

#include "library/BackgroundLimit.h"
#include "library/TemplateLibrary.h"
#include "output/BitmapWriter.h"
#include "picture/PictureFormat.h"
#include "picture/PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

namespace cli {

namespace {

void printLine(const QString& line)
{
    std::fputs(line.toLocal8Bit().append('\n').constData(), stdout);
}

QString kindOf(const QByteArray& bytes)
{
    switch (picture::pictureFamily(bytes)) {
    case picture::PictureFamily::Wmf:
        return QStringLiteral("WMF");
    case picture::PictureFamily::Emf:
        return QStringLiteral("EMF");
    case picture::PictureFamily::Raster:
        break;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return format.isEmpty() ? QStringLiteral("picture") : QString::fromLatin1(format).toUpper();
}

} // namespace

int listLibrary(const QString& applicationFolder, Diagnostics& diagnostics)
{
    const QString root = library::libraryRoot(applicationFolder);
    if (!QFileInfo(root).isDir()) {
        diagnostics.say(root + QStringLiteral(": no template library"));
        return 1;
    }
    for (const library::ButtonSet& set : library::allButtonSets(applicationFolder)) {
        for (const QString& style : library::styles(set.folder)) {
            printLine(set.name + QLatin1Char('/') + style);
        }
    }
    return 0;
}

int describePicture(const QString& path, Diagnostics& diagnostics)
{
    // Not even opened, as the loader reads none (see isPlainFile).
    if (QFileInfo::exists(path) && !picture::isPlainFile(path)) {
        diagnostics.say(path + QStringLiteral(": ") + picture::notAPictureFile());
        return 1;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        diagnostics.say(path + QStringLiteral(": ") + file.errorString());
        return 1;
    }
    // The first bytes tell the kind; the loader reads the file as the wizard does.
    constexpr qint64 signatureBytes = 4096;
    const QByteArray bytes = file.read(signatureBytes);
    const picture::LoadedPicture loaded = picture::loadPicture(path);
    if (!loaded.ok()) {
        diagnostics.say(path + QStringLiteral(": ") +
                        (loaded.error.isEmpty() ? QStringLiteral("not a readable picture") : loaded.error));
        return 1;
    }
    const QSize size = loaded.image.size();
    QString line = QStringLiteral("%1: %2 x %3 pixels, %4")
                       .arg(path)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(kindOf(bytes));
    if (output::hasTransparency(loaded.image)) {
        line += QStringLiteral(", with transparency");
    }
    if (!library::fitsAsBackground(size)) {
        line += QStringLiteral(", too large for a background (at most %1 x %2)")
                    .arg(library::largestBackground.width())
                    .arg(library::largestBackground.height());
    }
    printLine(line);
    return 0;
}

bool describesAMetafile(const std::variant<QStringList, QString>& arguments)
{
    const auto* words = std::get_if<QStringList>(&arguments);
    if (!words || words->size() != 2 || words->first() != QLatin1String("info") ||
        !picture::isPlainFile(words->at(1))) {
        return false;
    }
    QFile file(words->at(1));
    constexpr qint64 headerBytes = 64;
    return file.open(QIODevice::ReadOnly) &&
           picture::pictureFamily(file.read(headerBytes)) != picture::PictureFamily::Raster;
}

} // namespace cli
