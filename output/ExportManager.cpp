// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "output/ExportManager.h"

#include "output/BitmapWriter.h"
#include "output/ConverterRun.h"
#include "output/FileNames.h"
#include "output/SaveTarget.h"
#include "output/ScratchFolder.h"
#include "output/SvgFile.h"
#include "output/WebSetFiles.h"
#include "platform/BusyCursor.h"
#include "platform/FolderDialog.h"
#include "platform/MessageBox.h"
#include "platform/SharedDialog.h"
#include "render/ButtonState.h"
#include "render/renderButton.h"
#include "web/WebSet.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

namespace output {

namespace {

using Outcome = ExportReport::Outcome;

ExportReport failed(const QString& why)
{
    return {Outcome::Failed, why};
}

// Why a converter run produced no file, in the user's words.
QString converterFailure(const ConverterResult& result, const QString& converter)
{
    switch (result.outcome) {
    case ConverterResult::Outcome::Missing:
        return QStringLiteral("The converter program was not found:\n%1").arg(converter);
    case ConverterResult::Outcome::NotStarted:
        return QStringLiteral("The converter program could not be started:\n%1").arg(result.reason);
    case ConverterResult::Outcome::TimedOut:
        return QStringLiteral("The converter did not finish within %1 seconds and was stopped.")
            .arg(ExportManager::converterTimeout.count());
    case ConverterResult::Outcome::Failed:
    case ConverterResult::Outcome::Succeeded:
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

// The files of the set that the folder already holds.
QStringList filesPresent(const QDir& folder, const QStringList& names)
{
    QStringList present;
    for (const QString& name : names) {
        if (QFileInfo::exists(folder.filePath(name))) {
            present.append(name);
        }
    }
    return present;
}

} // namespace

ExportManager::ExportManager(QWidget* parent, platform::SharedDialog& dialog,
                             const QString& applicationFolder)
    : m_parent(parent), m_dialog(dialog), m_converter(applicationFolder + QStringLiteral("/conv32"))
{
}

ExportReport ExportManager::save(const QImage& button, const render::ButtonDesign& design)
{
    return saveChosen(
        [&](const QString& target) {
            return isSvgTarget(target) ? writeSvgFile(design, render::ButtonState::Normal, target)
                                       : convert(button, target);
        },
        m_dialog.lastFileName(), QStringLiteral("Save Button"));
}

ExportReport ExportManager::saveDoubleSize(const render::ButtonDesign& design)
{
    // The name last used, marked as the double-size copy: home.png gives
    // home@2x.png beside it.
    const QString last = m_dialog.lastFileName();
    return saveChosen(
        [&](const QString& target) {
            return isSvgTarget(target)
                       ? QStringLiteral("An SVG is sharp at every size: save it with Save instead.")
                       : convert(doubleSize(design), target);
        },
        doubleSizeFileName(last.isEmpty() ? QStringLiteral("button.png") : last),
        QStringLiteral("Save Button at Double Size"));
}

ExportManager::Target ExportManager::chooseTarget(const QString& title, const QString& proposedName)
{
    const std::optional<platform::FileChoice> chosen =
        m_dialog.getSaveFileName(m_parent, title, saveFilters(), pngFilter, proposedName);
    if (!chosen) {
        return {}; // canceled: nothing written, nothing said
    }
    if (!hasSupportedExtension(chosen->fileName) && !isSvgTarget(chosen->fileName)) {
        return {std::nullopt, failed(QStringLiteral("That file format is not supported!"))};
    }
    return {chosen->fileName, {}};
}

bool ExportManager::mayOverwrite(const QString& question)
{
    return platform::showMessage(m_parent, question, platform::MessageStyle::YesNo,
                                 QStringLiteral("Overwrite File")) == platform::MessageAnswer::Yes;
}

ExportReport ExportManager::saveChosen(const std::function<QString(const QString&)>& write,
                                       const QString& proposedName, const QString& title)
{
    const Target chosen = chooseTarget(title, proposedName);
    if (!chosen.path) {
        return chosen.report;
    }
    const QString& target = *chosen.path;
    const QString found = existingFileName(target).toUpper();
    if (const QString why = readOnlyReason(target); !why.isEmpty()) {
        return failed(why); // before the overwrite question: there is nothing to overwrite
    }
    if (!found.isEmpty() && QFileInfo(target).fileName().toUpper() == found &&
        !mayOverwrite(QStringLiteral("The file already exists, do you want to overwrite it?"))) {
        return {Outcome::Declined, QStringLiteral("The button was NOT saved!")};
    }
    if (const QString why = write(target); !why.isEmpty()) {
        return failed(why);
    }
    return {Outcome::Saved, QStringLiteral("The button has been saved!")};
}

ExportReport ExportManager::saveAllStates(const render::ButtonDesign& design)
{
    // The chosen name is the normal state's; the others go beside it.
    const Target chosen = chooseTarget(QStringLiteral("Save All States"), m_dialog.lastFileName());
    if (!chosen.path) {
        return chosen.report;
    }
    const QList<render::ButtonState> states(render::buttonStates().begin(), render::buttonStates().end());
    const QList<render::StateFile> files = stateFilesBeside(*chosen.path, states);
    QStringList existing;
    for (const render::StateFile& file : files) {
        if (const QString why = readOnlyReason(file.path); !why.isEmpty()) {
            return failed(why);
        }
        if (!existingFileName(file.path).isEmpty()) {
            existing << QFileInfo(file.path).fileName();
        }
    }
    if (!existing.isEmpty()) {
        const QString question =
            existing.size() == 1
                ? QStringLiteral("The file %1 already exists, do you want to overwrite it?")
                : QStringLiteral("These files already exist, do you want to overwrite them?\n%1");
        if (!mayOverwrite(question.arg(existing.join(QLatin1Char('\n'))))) {
            return {Outcome::Declined, QStringLiteral("The buttons were NOT saved!")};
        }
    }
    for (const render::StateFile& file : files) {
        const QString why = isSvgTarget(file.path)
                                ? writeSvgFile(design, file.state, file.path)
                                : convert(render::renderButtonState(design, file.state), file.path);
        if (!why.isEmpty()) {
            return failed(why);
        }
    }
    return {Outcome::Saved, QStringLiteral("The buttons have been saved!")};
}

ExportReport ExportManager::saveForWeb(const render::ButtonDesign& design, web::SetPictures pictures)
{
    const QString lastSaved = m_dialog.lastFileName();
    const auto folder = platform::chooseFolder(m_parent, QStringLiteral("Save for the Web"),
                                               lastSaved.isEmpty() ? QString() : QFileInfo(lastSaved).path());
    if (!folder) {
        return {}; // canceled: nothing written, nothing said
    }
    const QList<web::NamedDesign> set{{web::singleButtonName(design), design}};
    const auto buttons = web::webButtons(set, web::defaultClassPrefix, pictures);
    if (const auto* refused = std::get_if<web::WebSetRefusal>(&buttons)) {
        return failed(QStringLiteral("The button cannot be saved for the web:\n%1").arg(refused->line()));
    }
    const QStringList present =
        filesPresent(QDir(*folder), web::setFileNames(std::get<QList<web::WebButton>>(buttons)));
    if (!present.isEmpty()) {
        const QString question = QStringLiteral("The folder already holds files of this set (%1). "
                                                "Do you want to overwrite them?")
                                     .arg(present.size() > 3 ? present.mid(0, 3).join(QStringLiteral(", ")) +
                                                                   QStringLiteral(", ...")
                                                             : present.join(QStringLiteral(", ")));
        if (!mayOverwrite(question)) {
            return {Outcome::Declined, QStringLiteral("The button was NOT saved!")};
        }
    }
    std::optional<web::WebSetRefusal> refused;
    {
        const platform::BusyCursor busy;
        refused = output::writeWebSet(set, *folder, web::defaultClassPrefix, pictures);
    }
    if (refused) {
        return failed(QStringLiteral("The button could not be saved for the web:\n%1").arg(refused->line()));
    }
    return {Outcome::Saved, QStringLiteral("The button has been saved for the web!")};
}

QString ExportManager::convert(const QImage& image, const QString& target) const
{
    // Made after the dialog has closed, with a fresh name: the chosen target
    // can never be the temporary bitmap. Removed on every way out.
    const ScratchFolder scratch;
    if (!scratch.isValid()) {
        return QStringLiteral("No temporary folder could be made:\n%1").arg(scratch.errorString());
    }
    const QString bitmap = scratch.filePath(QStringLiteral("temp.bmp"));
    if (const QString why = writeBitmap(image, bitmap); !why.isEmpty()) {
        return QStringLiteral("The temporary bitmap could not be written:\n%1").arg(why);
    }
    ConverterResult result;
    {
        const platform::BusyCursor busy;
        result = runConverter(m_converter, bitmap, target, converterTimeout);
    }
    if (result.outcome != ConverterResult::Outcome::Succeeded) {
        return converterFailure(result, m_converter);
    }
    if (!QFileInfo(target).isFile()) {
        return QStringLiteral("The converter reported success but wrote no file:\n%1").arg(target);
    }
    return {};
}

void ExportManager::copy(const QImage& button)
{
    placeOnClipboard(button);
}

void ExportManager::copyDoubleSize(const render::ButtonDesign& design)
{
    placeOnClipboard(doubleSize(design));
}

} // namespace output
