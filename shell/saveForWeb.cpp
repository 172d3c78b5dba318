// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preview menu's "Save for the web...": the button in every state at 1x
// and 2x, with the style sheet and page that use them, written by the same
// code as quorvelle-render --web.

#include "output/BusyCursor.h"
#include "platform/FolderDialog.h"
#include "platform/MessageBox.h"
#include "shell/MainWindow.h"
#include "web/WebSet.h"

#include <QDir>
#include <QFileInfo>

namespace {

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

void MainWindow::saveForWeb()
{
    using platform::MessageAnswer;
    using platform::MessageStyle;
    using platform::showMessage;
    const QString notSaved = QStringLiteral("Not Saved");

    const QString lastSaved = m_dialog.fileName;
    const auto folder = platform::chooseFolder(this, QStringLiteral("Save for the Web"),
                                               lastSaved.isEmpty() ? QString() : QFileInfo(lastSaved).path());
    if (!folder) {
        return; // canceled: nothing written, nothing said
    }
    const QList<web::NamedDesign> set{{web::singleButtonName(m_design), m_design}};
    const auto buttons = web::webButtons(set);
    if (const auto* refused = std::get_if<web::WebSetRefusal>(&buttons)) {
        showMessage(this, QStringLiteral("The button cannot be saved for the web:\n%1").arg(refused->line()),
                    MessageStyle::Warning, notSaved);
        return;
    }
    const QStringList present =
        filesPresent(QDir(*folder), web::setFileNames(std::get<QList<web::WebButton>>(buttons)));
    if (!present.isEmpty()) {
        const QString question = QStringLiteral("The folder already holds files of this set (%1). "
                                                "Do you want to overwrite them?")
                                     .arg(present.size() > 3 ? present.mid(0, 3).join(QStringLiteral(", ")) +
                                                                   QStringLiteral(", ...")
                                                             : present.join(QStringLiteral(", ")));
        if (showMessage(this, question, MessageStyle::YesNo, QStringLiteral("Overwrite File")) !=
            MessageAnswer::Yes) {
            showMessage(this, QStringLiteral("The button was NOT saved!"), MessageStyle::Plain, notSaved);
            return;
        }
    }
    std::optional<web::WebSetRefusal> refused;
    {
        const output::BusyCursor busy;
        refused = web::writeWebSet(set, *folder);
    }
    if (refused) {
        showMessage(this,
                    QStringLiteral("The button could not be saved for the web:\n%1").arg(refused->line()),
                    MessageStyle::Warning, notSaved);
        return;
    }
    showMessage(this, QStringLiteral("The button has been saved for the web!"), MessageStyle::Plain,
                QStringLiteral("Saved"));
}
