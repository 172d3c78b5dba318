// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "library/IconTheme.h"
#include "render/CaptionIcon.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QStringListModel>

class DesignSession;
class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;

namespace platform {
class SharedDialog;
}

// The icon theme's names, each shown with its picture, drawn when a row is
// first shown: the theme has thousands.
class ThemeIconModel : public QStringListModel
{
    Q_OBJECT
public:
    explicit ThemeIconModel(const library::IconTheme& theme, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const library::IconTheme& m_theme;
    mutable QHash<QString, QPixmap> m_pictures;
};

// The icon beside the caption, chosen beside the window (which keeps its
// size): a list of the theme's icons to search, a picture file, where the
// icon stands, or none. Every choice is the session's at once, and the
// preview shows it.
class IconChooser : public QDialog
{
    Q_OBJECT
public:
    IconChooser(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent = nullptr);

public slots:
    // Shows the icons whose names hold the text.
    void search(const QString& text);
    // A theme icon by name; a name not in the theme changes nothing.
    void chooseThemeIcon(const QString& name);
    // A file through the Open dialog; a file that is no icon is told of and
    // changes nothing.
    void chooseFile();
    void chooseNone();
    void choosePosition(render::IconPosition position);

private:
    void showDesign();

    DesignSession& m_session;
    platform::SharedDialog& m_dialog;
    library::IconTheme m_theme;
    ThemeIconModel* m_model;
    QSortFilterProxyModel* m_filtered;
    QLineEdit* m_search;
    QListView* m_list;
    QComboBox* m_position;
    QPushButton* m_fileButton;
    QPushButton* m_noneButton;
};
