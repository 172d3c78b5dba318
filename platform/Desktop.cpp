// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/Desktop.h"

#include "platform/DialogSeam.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <array>

namespace platform {

namespace {

// xdg-mime is a small shell script; a look-up that takes longer than this is
// stuck, and the answer is "no browser" rather than a frozen window.
constexpr int lookupTimeoutMs = 3000;

// xdg-open's status when no program on the desktop opens the address.
constexpr int noMethodAvailable = 3;

struct Lookup
{
    QString answer;
    bool finished = false;
};

Lookup queryDefault(const QString& xdgMime, const QString& mimeType)
{
    QProcess query;
    query.setProgram(xdgMime);
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), mimeType});
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start();
    if (!query.waitForStarted(lookupTimeoutMs)) {
        return {QString(), true}; // no answer here; the fallbacks may have one
    }
    if (!query.waitForFinished(lookupTimeoutMs)) {
        query.kill();
        query.waitForFinished(lookupTimeoutMs);
        return {};
    }
    const QString output = QString::fromLocal8Bit(query.readAllStandardOutput());
    const QString firstLine = output.section(QLatin1Char('\n'), 0, 0).trimmed();
    const bool ok = query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0;
    return {ok ? firstLine : QString(), true};
}

// What xdg-open itself turns to when the desktop names no default: the
// browser variables (colon-separated lists, as BROWSER is), then Debian's
// system-wide browser alternatives. The first that names a program found on
// the search path.
QString fallbackBrowser()
{
    QStringList candidates;
    for (const char* variable : {"DEFAULT_BROWSER", "BROWSER"}) {
        candidates += qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    }
    candidates << QStringLiteral("x-www-browser") << QStringLiteral("www-browser");
    for (const QString& candidate : candidates) {
        const QString program = candidate.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty()) {
            return candidate;
        }
    }
    return {};
}

} // namespace

bool openExternal(const QUrl& address, QObject* owner, std::function<void()> noProgram)
{
    if (DialogSeam* seam = DialogSeam::installed()) {
        return seam->openExternal(address, noProgram);
    }
    if (!address.isValid() || address.isEmpty()) {
        return false;
    }
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (owner == nullptr || xdgOpen.isEmpty()) {
        // Starts xdg-open (or the desktop's portal) detached and returns.
        return QDesktopServices::openUrl(address);
    }
    // A child of the owner, so that its end can be heard: xdg-open says
    // "no method available" by its status alone.
    auto* opener = new QProcess(owner);
    opener->setProgram(xdgOpen);
    opener->setArguments({QString::fromUtf8(address.toEncoded())});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, owner,
                     [opener, noProgram = std::move(noProgram)](int status, QProcess::ExitStatus how) {
                         opener->deleteLater();
                         if (how == QProcess::NormalExit && status == noMethodAvailable && noProgram) {
                             noProgram();
                         }
                     });
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    return true;
}

QString webBrowser()
{
    if (DialogSeam* seam = DialogSeam::installed()) {
        return seam->webBrowser();
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        const std::array mimeTypes{QStringLiteral("x-scheme-handler/https"),
                                   QStringLiteral("x-scheme-handler/http"), QStringLiteral("text/html")};
        for (const QString& mimeType : mimeTypes) {
            const Lookup lookup = queryDefault(xdgMime, mimeType);
            if (!lookup.finished) {
                return {}; // a stuck look-up: no time for the next one
            }
            if (!lookup.answer.isEmpty()) {
                return lookup.answer;
            }
        }
    }
    return fallbackBrowser();
}

} // namespace platform
