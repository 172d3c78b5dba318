// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/support/ScriptedDialogs.h"

namespace testsupport {

ScriptedDialogs::ScriptedDialogs() : m_installation(*this) {}

ScriptedDialogs::~ScriptedDialogs() = default;

void ScriptedDialogs::answerMessage(platform::MessageAnswer answer)
{
    m_messageAnswers.enqueue(answer);
}

void ScriptedDialogs::chooseFile(const QString& fileName, std::optional<int> filterIndex)
{
    // filterIndex 0 marks "keep the one the dialog opened with".
    m_fileAnswers.enqueue(platform::FileAnswer{fileName, filterIndex.value_or(0)});
}

void ScriptedDialogs::cancelFileDialog()
{
    m_fileAnswers.enqueue(std::nullopt);
}

void ScriptedDialogs::answerFont(std::function<void(platform::FontChoice&)> edit)
{
    m_fontAnswers.enqueue(edit ? std::move(edit) : [](platform::FontChoice&) {});
}

void ScriptedDialogs::cancelFont()
{
    m_fontAnswers.enqueue({});
}

platform::MessageAnswer ScriptedDialogs::messageBox(const platform::MessageRequest& request)
{
    m_messages.append(request);
    if (m_onMessage) {
        m_onMessage(request);
    }
    if (m_messageAnswers.isEmpty()) {
        m_unexpected.append(QStringLiteral("message: ") + request.text);
        return request.style == platform::MessageStyle::YesNo ? platform::MessageAnswer::No
                                                              : platform::MessageAnswer::Ok;
    }
    return m_messageAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::folderDialog(const platform::FolderRequest& request)
{
    m_folderRequests.append(request);
    if (m_folderAnswers.isEmpty()) {
        m_unexpected.append(QStringLiteral("folder dialog: ") + request.title);
        return std::nullopt;
    }
    return m_folderAnswers.dequeue();
}

std::optional<platform::FileAnswer> ScriptedDialogs::fileDialog(const platform::FileRequest& request)
{
    m_fileRequests.append(request);
    if (m_fileAnswers.isEmpty()) {
        m_unexpected.append(QStringLiteral("file dialog: ") + request.title);
        return std::nullopt;
    }
    std::optional<platform::FileAnswer> answer = m_fileAnswers.dequeue();
    if (answer && answer->filterIndex == 0) {
        answer->filterIndex = request.filterIndex;
    }
    return answer;
}

std::optional<platform::FontChoice> ScriptedDialogs::fontDialog(const platform::FontChoice& initial)
{
    m_fontRequests.append(initial);
    if (m_fontAnswers.isEmpty()) {
        m_unexpected.append(QStringLiteral("font dialog"));
        return std::nullopt;
    }
    const std::function<void(platform::FontChoice&)> edit = m_fontAnswers.dequeue();
    if (!edit) {
        return std::nullopt;
    }
    platform::FontChoice choice = initial;
    edit(choice);
    return choice;
}

std::optional<QColor> ScriptedDialogs::colorDialog(const platform::ColorRequest& request)
{
    m_colorRequests.append(request);
    if (m_colorAnswers.isEmpty()) {
        m_unexpected.append(QStringLiteral("colour dialog: ") + request.title);
        return std::nullopt;
    }
    return m_colorAnswers.dequeue();
}

bool ScriptedDialogs::openExternal(const QUrl& address, const std::function<void()>& noProgram)
{
    m_opened.append(address);
    if (m_openSucceeds && m_noProgram && noProgram) {
        noProgram();
    }
    return m_openSucceeds;
}

} // namespace testsupport
