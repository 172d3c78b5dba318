// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/DialogSeam.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// The window's one shared file and font dialog. Its settings persist from
// one use to the next; each use sets only what it needs, so what one use
// leaves (a file name, a filter index, a font) is what the next use starts
// from.
class SharedDialog
{
public:
    // File dialogs. filter is "Description|pattern|Description|pattern...".
    QString windowTitle;
    QString filter;
    int filterIndex = 0; // 1-based; 0 before any use stands for the first entry
    QString fileName;

    // Font dialog: the face, size, style and color.
    FontChoice font;

    // Each returns false when the user canceled; the settings then stay as
    // they were. On success the file name and filter index, or the font,
    // hold the user's choice.
    bool chooseFileToOpen(QWidget* parent);
    bool chooseFileToSave(QWidget* parent);
    bool chooseFont(QWidget* parent);

    // "A (*.a)|*.a|B (*.b)|*.b" -> {"A (*.a)", "B (*.b)"}, as a file dialog
    // lists them.
    static QStringList nameFilters(const QString& filter);

private:
    bool chooseFile(QWidget* parent, FileRequest::Kind kind);
};

} // namespace platform
