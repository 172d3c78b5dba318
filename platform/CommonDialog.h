// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/DialogSeam.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// The window's one shared dialog object. Its settings persist from one use to
// the next; each use sets only what it needs, so what one use leaves (a file
// name, a filter index) is what the next use starts from.
class CommonDialog
{
public:
    // File dialogs. filter is "Description|pattern|Description|pattern...".
    QString fileName;
    QString fileTitle;
    QString dialogTitle;
    QString filter;
    int filterIndex = 0; // 1-based; 0 before any use stands for the first entry

    // Font dialog.
    QString fontName;
    float fontSize = 8.25f;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikeOut = false;
    QColor color = Qt::black;

    // Each returns false when the user canceled; the settings then stay as
    // they were. On success the file name and title, or the font values and
    // color, hold the user's choice.
    bool showOpen(QWidget* parent);
    bool showSave(QWidget* parent);
    bool showFont(QWidget* parent);

    // "A (*.a)|*.a|B (*.b)|*.b" -> {"A (*.a)", "B (*.b)"}, as a file dialog
    // lists them.
    static QStringList dialogFilters(const QString& filter);

private:
    bool showFile(QWidget* parent, FileRequest::Kind kind);
};

} // namespace platform
