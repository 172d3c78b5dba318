// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace convertertest {

// The real conv32 from the application folder the build makes.
QString converterPath();

// What one run of a program gave back.
struct RunResult
{
    bool finished = false; // exited on its own (not crashed, not timed out)
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    // The lines on standard error, without the final line break.
    QStringList errorLines() const;
};

// Runs conv32 with exactly these arguments (no shell), in `workingFolder`.
RunResult runConverter(const QStringList& arguments, const QString& workingFolder = QString(),
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The environment that loads the test hooks of temporaryHooks.cpp into conv32:
// no unnamed files (its way for file systems without them), and a stop right
// after its temporary file is made.
QProcessEnvironment hookedEnvironment(bool noUnnamedFiles, bool stopAtTemporary);

// Whether conv32 can be run as a user whom file permissions bind: this user,
// or nobody when the tests run as the super-user, whom they do not bind.
bool canRunUnprivileged();
// Runs conv32 as that user.
RunResult runConverterUnprivileged(const QStringList& arguments);

// A picture as an independent reader (Pillow) sees it.
struct Decoded
{
    bool ok = false;
    QString format;      // Pillow's name: PNG, BMP, TIFF, JPEG, PCX, TGA
    QString mode;        // RGB, RGBA, P, ...
    QString compression; // "-" when the reader names none
    int dotsPerInch = 0; // horizontal, rounded; 0 when the file gives none
    bool srgb = false;   // the file names the sRGB colour space
    QImage pixels;       // RGBA8888
    QString problem;     // why it could not be read
};

Decoded decodeIndependently(const QString& path);

} // namespace convertertest
