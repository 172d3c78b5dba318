// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/DialogSeam.h"
#include "platform/FileDialogSetup.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QWidget;

namespace platform {

// The file a file dialog gave, and the filter entry in force when it closed.
struct FileChoice
{
    QString fileName;
    QString filter;
};

// The font and text colour a font dialog gave.
struct FontAndColor
{
    QFont font;
    QColor color;
};

// The window's one Open, Save and Font dialog, called as Qt's static dialog
// functions are: each call takes what it needs and returns the answer, or
// nothing when the user canceled. Between calls it keeps what one dialog
// shared by Open and Save keeps: the last file name chosen, the place in the
// filter list last in force, and the text colour.
class SharedDialog
{
public:
    SharedDialog() = default;
    ~SharedDialog();
    SharedDialog(const SharedDialog&) = delete;
    SharedDialog& operator=(const SharedDialog&) = delete;

    // Filters are Qt's "Description (*.ext)" entries. Open starts on the last
    // file name chosen and on the entry at the place last in force (the first
    // at first use), whatever list that place was in.
    std::optional<FileChoice> getOpenFileName(QWidget* parent, const QString& title,
                                              const QStringList& filters);
    // Save proposes proposedName on the entry selectedFilter; both are kept
    // as the last ones even when the user cancels.
    std::optional<FileChoice> getSaveFileName(QWidget* parent, const QString& title,
                                              const QStringList& filters, const QString& selectedFilter,
                                              const QString& proposedName);
    // Starts from initial's face, size and style and the colour kept from the
    // last choice (black at first).
    std::optional<FontAndColor> getFont(QWidget* parent, const QFont& initial);

    // The file name last chosen, which the next file dialog starts from.
    const QString& lastFileName() const { return m_fileName; }
    void setLastFileName(const QString& fileName) { m_fileName = fileName; }
    // The place in its list of the filter last in force, from 1; 0 before any use.
    int lastFilterIndex() const { return m_filterIndex; }
    // The colour the font dialog keeps.
    const QColor& fontColor() const { return m_color; }

private:
    std::optional<FileChoice> chooseFile(QWidget* parent, FileRequest request);
    // Qt's file dialog, made on first use over parent's window and kept for
    // every use after: each one made anew brought icons of its own, whose
    // drawings Qt's pixmap cache kept under keys no later dialog asked for,
    // up to 10 MB over a few hundred opens.
    QFileDialog& fileDialog(QWidget* parent);

    NameOnlyIconProvider m_icons;       // outlives the dialog that uses it
    QPointer<QFileDialog> m_fileDialog; // owned by its parent window
    QString m_fileName;
    int m_filterIndex = 0;
    QColor m_color = Qt::black;
};

} // namespace platform
