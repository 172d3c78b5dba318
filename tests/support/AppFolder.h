// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A throw-away application folder with a Template library of the test's own
// making, removed with the object.
class AppFolder
{
public:
    AppFolder();

    QString path() const { return m_dir.path(); }
    QString templateRoot() const { return path() + QStringLiteral("/Template"); }

    // Makes Template/<set>/ (and Template/ itself).
    QString addSet(const QString& set);
    // Writes a PNG style file (any name; style files have no extension).
    QString addStyle(const QString& set, const QString& name, const QImage& picture);
    // Writes raw bytes under the application folder, making folders on the way.
    QString addFile(const QString& relativePath, const QByteArray& bytes);

    // A solid picture whose color tells styles apart in checks.
    static QImage solid(int width, int height, QColor color);

private:
    QTemporaryDir m_dir;
};

// The folder of the shared test pictures, from the environment CTest sets.
QString testPictures();

} // namespace testsupport
