// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace testsupport {

// The standard output of another program that reads the clipboard (xclip,
// wl-paste), run while this process's event loop keeps serving it; empty
// when the program fails or takes more than ten seconds.
inline QByteArray clipboardReaderOutput(const QString& program, const QStringList& arguments)
{
    QProcess reader;
    reader.start(program, arguments);
    if (!reader.waitForStarted()) {
        return {};
    }
    const bool ended = QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 10000);
    if (!ended || reader.exitCode() != 0) {
        reader.kill();
        reader.waitForFinished();
        return {};
    }
    return reader.readAllStandardOutput();
}

} // namespace testsupport
