// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "shell/DesignSession.h"
#include "shell/WizardPage.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <utility>

class QPushButton;
class StyleLookDialog;

namespace platform {
class FileListBox;
class SharedDialog;
class SortedComboBox;
} // namespace platform

// The Style page: the button sets, the styles of one set, "Size and Color..."
// for a library style's size, tint and fit, and "Open" for any picture from
// disk as the background. Its lists show the session's choice:
// the user's picks go to the session, and what the session chooses they show
// without handing it back.
class StylePage : public WizardPage
{
    Q_OBJECT
public:
    StylePage(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent = nullptr);

    // Reads the library's sets and chooses the first set's first style; the
    // set list, once built, lists them and its field names that set.
    void listSets();
    // The same, the style's pictures left loading (see DesignSession).
    [[nodiscard]] DesignSession::PendingStyle startListingSets();

public slots:
    // The set named in the set list's field (the page built first).
    void chooseSet();
    void openPicture();
    // Opens "Size and Color" over the page, the preview left in sight; a
    // picture from disk has none.
    void editLook();

protected:
    void buildControls() override;

private:
    // The sets as last read, in the set list's field.
    void fillSetList();
    // "That picture is too large!", then the first style of the texture set;
    // false when the fallback cannot be done (no such set, or too few styles).
    bool fallBackFromTooLarge();
    // The style list as the session has it.
    void showChoice();

    DesignSession& m_session;
    platform::SharedDialog& m_dialog;
    // The library's sets as read at start, with their list groups.
    QList<std::pair<QString, int>> m_sets;
    platform::SortedComboBox* m_setList = nullptr;
    platform::FileListBox* m_styleList = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_lookButton = nullptr;
    QPointer<StyleLookDialog> m_lookDialog;
};
