// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/DialogSeam.h"

#include <QList>
#include <QQueue>
#include <QUrl>
#include <functional>
#include <optional>

namespace testsupport {

// A scripted stand-in for every dialog and desktop hand-off. Queue the
// answers a test expects to need; every request is recorded. A request with no
// queued answer is recorded as unexpected and answered like a cancel (OK for a
// message box), so a wrong path shows up as a failed check, never a hang.
// Installs itself for its lifetime.
class ScriptedDialogs : public platform::DialogSeam
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Message boxes: the answer to give.
    void answerMessage(platform::MessageAnswer answer);
    // File dialogs: the full path to return, and optionally the filter entry
    // (1-based) in force when the dialog closes; by default the one it opened with.
    void chooseFile(const QString& fileName, std::optional<int> filterIndex = std::nullopt);
    void cancelFileDialog();
    // Folder dialogs: the folder to return, or a cancel.
    void chooseFolder(const QString& folder) { m_folderAnswers.enqueue(folder); }
    void cancelFolderDialog() { m_folderAnswers.enqueue(std::nullopt); }
    // Font dialog: edit the choice and say OK, or cancel.
    void answerFont(std::function<void(platform::FontChoice&)> edit);
    void cancelFont();
    // Colour dialog: the colour to give, or a cancel.
    void chooseColor(const QColor& color) { m_colorAnswers.enqueue(color); }
    void cancelColor() { m_colorAnswers.enqueue(std::nullopt); }
    // Desktop hand-offs: whether opening succeeds, and the web browser found.
    void setOpenExternalSucceeds(bool succeeds) { m_openSucceeds = succeeds; }
    // A handler that starts and then finds no program for the address.
    void setNoProgramFound(bool none) { m_noProgram = none; }
    void setWebBrowser(const QString& browser) { m_webBrowser = browser; }

    // Runs while a message box is "up", before it is answered (to look at the
    // window in that moment).
    void onMessage(std::function<void(const platform::MessageRequest&)> look)
    {
        m_onMessage = std::move(look);
    }

    const QList<platform::MessageRequest>& messages() const { return m_messages; }
    const QList<platform::FileRequest>& fileRequests() const { return m_fileRequests; }
    const QList<platform::FontChoice>& fontRequests() const { return m_fontRequests; }
    const QList<platform::FolderRequest>& folderRequests() const { return m_folderRequests; }
    const QList<platform::ColorRequest>& colorRequests() const { return m_colorRequests; }
    const QList<QUrl>& opened() const { return m_opened; }
    // Requests that found no scripted answer.
    const QStringList& unexpected() const { return m_unexpected; }

    platform::MessageAnswer messageBox(const platform::MessageRequest& request) override;
    std::optional<platform::FileAnswer> fileDialog(const platform::FileRequest& request) override;
    std::optional<QString> folderDialog(const platform::FolderRequest& request) override;
    std::optional<platform::FontChoice> fontDialog(const platform::FontChoice& initial) override;
    std::optional<QColor> colorDialog(const platform::ColorRequest& request) override;
    bool openExternal(const QUrl& address, const std::function<void()>& noProgram) override;
    QString webBrowser() override { return m_webBrowser; }

private:
    QQueue<platform::MessageAnswer> m_messageAnswers;
    QQueue<std::optional<platform::FileAnswer>> m_fileAnswers;
    QQueue<std::optional<QString>> m_folderAnswers;
    QQueue<std::function<void(platform::FontChoice&)>> m_fontAnswers; // empty function: cancel
    QQueue<std::optional<QColor>> m_colorAnswers;
    std::function<void(const platform::MessageRequest&)> m_onMessage;
    bool m_openSucceeds = true;
    bool m_noProgram = false;
    QString m_webBrowser = QStringLiteral("test-browser");

    QList<platform::MessageRequest> m_messages;
    QList<platform::FileRequest> m_fileRequests;
    QList<platform::FontChoice> m_fontRequests;
    QList<platform::FolderRequest> m_folderRequests;
    QList<platform::ColorRequest> m_colorRequests;
    QList<QUrl> m_opened;
    QStringList m_unexpected;
    platform::ScopedDialogSeam m_installation;
};

} // namespace testsupport
