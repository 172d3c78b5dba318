// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// The dialogs of a save answered without a person: what the save benchmarks share.

#include "platform/DialogSeam.h"
#include "platform/MessageBox.h"

#include <QString>

namespace bench {

// Chooses the one target every time, says Yes to the overwrite question and
// counts the confirmations, so a failed save cannot pass for a fast one.
class AnsweringDialogs : public platform::DialogSeam
{
public:
    explicit AnsweringDialogs(QString target) : m_target(std::move(target)) {}

    platform::MessageAnswer messageBox(const platform::MessageRequest& request) override
    {
        if (request.text == QLatin1String("The button has been saved!")) {
            ++confirmations;
        } else if (request.style != platform::MessageStyle::YesNo) {
            failure = request.text;
        }
        return request.style == platform::MessageStyle::YesNo ? platform::MessageAnswer::Yes
                                                              : platform::MessageAnswer::Ok;
    }
    std::optional<platform::FileAnswer> fileDialog(const platform::FileRequest& request) override
    {
        return platform::FileAnswer{m_target, request.filterIndex};
    }
    std::optional<QString> folderDialog(const platform::FolderRequest&) override { return std::nullopt; }
    std::optional<platform::FontChoice> fontDialog(const platform::FontChoice&) override
    {
        return std::nullopt;
    }
    std::optional<QColor> colorDialog(const platform::ColorRequest&) override { return std::nullopt; }
    bool openExternal(const QUrl&, const std::function<void()>&) override { return false; }
    QString webBrowser() override { return {}; }

    int confirmations = 0;
    QString failure;

private:
    QString m_target;
};

} // namespace bench
