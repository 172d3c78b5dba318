// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Save page: saving through the converter, copying to the clipboard, and
// the converter credit.

#include "links/Addresses.h"
#include "links/WebPage.h"
#include "output/BusyCursor.h"
#include "output/ConverterRun.h"
#include "output/FileNames.h"
#include "output/SaveTarget.h"
#include "output/ScratchFolder.h"
#include "platform/BitmapWriter.h"
#include "platform/MessageBox.h"
#include "render/ButtonState.h"
#include "render/renderButton.h"
#include "shell/MainWindow.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto converterTimeout = 30s;

// Why a converter run produced no file, in the user's words.
QString converterFailure(const output::ConverterResult& result, const QString& converter)
{
    using Outcome = output::ConverterResult::Outcome;
    switch (result.outcome) {
    case Outcome::Missing:
        return QStringLiteral("The converter program was not found:\n%1").arg(converter);
    case Outcome::NotStarted:
        return QStringLiteral("The converter program could not be started:\n%1").arg(result.reason);
    case Outcome::TimedOut:
        return QStringLiteral("The converter did not finish within %1 seconds and was stopped.")
            .arg(std::chrono::seconds(converterTimeout).count());
    case Outcome::Failed:
    case Outcome::Succeeded:
        break;
    }
    if (!result.reason.isEmpty()) {
        return QStringLiteral("The converter failed:\n%1").arg(result.reason);
    }
    return QStringLiteral("The converter failed with exit status %1.").arg(result.exitCode);
}

// PNG first, so that pasting keeps transparency and consumers that take the
// first picture offered do not pick a bitmap; then the image itself, from
// which Qt offers the bitmap formats (image/bmp and the platform's own).
void placeOnClipboard(const QImage& button)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    button.save(&buffer, "PNG");

    auto* data = new QMimeData; // the clipboard takes ownership
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(button);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// The button at twice its size, the caption laid out at that size, as plain
// pixels: what leaves the program carries no device pixel ratio.
QImage doubleSize(const render::ButtonDesign& design)
{
    QImage button = render::renderButton(design, 2.0);
    button.setDevicePixelRatio(1.0);
    return button;
}

} // namespace

void MainWindow::saveButton()
{
    // Proposes the name the shared dialog last returned.
    saveThroughConverter(finishedButton(), m_dialog.fileName, QStringLiteral("Save Button"));
}

std::optional<QString> MainWindow::chooseSaveTarget(const QString& title)
{
    m_dialog.windowTitle = title;
    m_dialog.filter = output::saveFilter();
    m_dialog.filterIndex = 2;
    if (!m_dialog.chooseFileToSave(this)) {
        return std::nullopt; // canceled: nothing written, nothing said
    }
    if (!output::hasSupportedExtension(m_dialog.fileName)) {
        platform::showMessage(this, QStringLiteral("That file format is not supported!"),
                              platform::MessageStyle::Warning, QStringLiteral("Not Saved"));
        return std::nullopt;
    }
    return m_dialog.fileName;
}

void MainWindow::saveThroughConverter(const QImage& image, const QString& proposedName, const QString& title)
{
    using platform::MessageAnswer;
    using platform::MessageStyle;
    using platform::showMessage;
    const QString notSaved = QStringLiteral("Not Saved");
    const auto refuse = [&](const QString& why) { showMessage(this, why, MessageStyle::Warning, notSaved); };

    m_dialog.fileName = proposedName;
    const std::optional<QString> chosen = chooseSaveTarget(title);
    if (!chosen) {
        return;
    }
    const QString& target = *chosen;
    const QString found = output::existingFileName(target).toUpper();
    if (const QString why = output::readOnlyReason(target); !why.isEmpty()) {
        refuse(why); // before the overwrite question: there is nothing to overwrite
        return;
    }
    if (!found.isEmpty() && QFileInfo(target).fileName().toUpper() == found) {
        if (showMessage(this, QStringLiteral("The file already exists, do you want to overwrite it?"),
                        MessageStyle::YesNo, QStringLiteral("Overwrite File")) != MessageAnswer::Yes) {
            showMessage(this, QStringLiteral("The button was NOT saved!"), MessageStyle::Plain, notSaved);
            return;
        }
    }
    if (const QString why = convert(image, target); !why.isEmpty()) {
        refuse(why);
        return;
    }
    showMessage(this, QStringLiteral("The button has been saved!"), MessageStyle::Plain,
                QStringLiteral("Saved"));
}

QString MainWindow::convert(const QImage& image, const QString& target)
{
    // Made after the dialog has closed, with a fresh name: the chosen target
    // can never be the temporary bitmap. Removed on every way out.
    const output::ScratchFolder scratch;
    if (!scratch.isValid()) {
        return QStringLiteral("No temporary folder could be made:\n%1").arg(scratch.errorString());
    }
    const QString bitmap = scratch.filePath(QStringLiteral("temp.bmp"));
    if (const QString why = platform::writeBitmap(image, bitmap); !why.isEmpty()) {
        return QStringLiteral("The temporary bitmap could not be written:\n%1").arg(why);
    }

    const QString converter = m_applicationFolder + QStringLiteral("/conv32");
    output::ConverterResult result;
    {
        const output::BusyCursor busy;
        result = output::runConverter(converter, bitmap, target, converterTimeout);
    }
    if (result.outcome != output::ConverterResult::Outcome::Succeeded) {
        return converterFailure(result, converter);
    }
    if (!QFileInfo(target).isFile()) {
        return QStringLiteral("The converter reported success but wrote no file:\n%1").arg(target);
    }
    return {};
}

void MainWindow::copyButton()
{
    placeOnClipboard(finishedButton());
}

void MainWindow::copyDoubleSize()
{
    placeOnClipboard(doubleSize(m_design));
}

void MainWindow::saveDoubleSize()
{
    // The name last used, marked as the double-size copy: home.png gives
    // home@2x.png beside it.
    const QString last = m_dialog.fileName;
    saveThroughConverter(doubleSize(m_design),
                         output::doubleSizeFileName(last.isEmpty() ? QStringLiteral("button.png") : last),
                         QStringLiteral("Save Button at Double Size"));
}

void MainWindow::saveAllStates()
{
    using platform::MessageAnswer;
    using platform::MessageStyle;
    using platform::showMessage;
    const QString notSaved = QStringLiteral("Not Saved");
    const auto refuse = [&](const QString& why) { showMessage(this, why, MessageStyle::Warning, notSaved); };

    // The chosen name is the normal state's; the others go beside it with the
    // state's name before the extension, as the command line names them.
    const std::optional<QString> chosen = chooseSaveTarget(QStringLiteral("Save All States"));
    if (!chosen) {
        return;
    }
    const QString& target = *chosen;
    std::vector<std::pair<QString, render::ButtonState>> files;
    QStringList existing;
    for (const render::ButtonState state : render::buttonStates()) {
        const QString path = output::stateFileName(target, state);
        if (const QString why = output::readOnlyReason(path); !why.isEmpty()) {
            refuse(why);
            return;
        }
        files.emplace_back(path, state);
        if (!output::existingFileName(path).isEmpty()) {
            existing << QFileInfo(path).fileName();
        }
    }
    if (!existing.isEmpty()) {
        const QString question =
            existing.size() == 1
                ? QStringLiteral("The file %1 already exists, do you want to overwrite it?")
                : QStringLiteral("These files already exist, do you want to overwrite them?\n%1");
        if (showMessage(this, question.arg(existing.join(QLatin1Char('\n'))), MessageStyle::YesNo,
                        QStringLiteral("Overwrite File")) != MessageAnswer::Yes) {
            showMessage(this, QStringLiteral("The buttons were NOT saved!"), MessageStyle::Plain, notSaved);
            return;
        }
    }
    for (const auto& [path, state] : files) {
        if (const QString why = convert(render::renderButtonState(m_design, state), path); !why.isEmpty()) {
            refuse(why);
            return;
        }
    }
    showMessage(this, QStringLiteral("The buttons have been saved!"), MessageStyle::Plain,
                QStringLiteral("Saved"));
}

void MainWindow::openConverterSite()
{
    links::openWebPage(this, links::converterMakerWebSite);
}
