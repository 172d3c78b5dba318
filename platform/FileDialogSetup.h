// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/PseudoFileSystem.h"

#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QString>

class QFileDialog;

namespace platform {

// Icons and type names for a file dialog from a file's name and kind alone.
// Qt's own provider reads a file whose name says nothing, to guess its type:
// in a folder such as /proc that read can block for ever (/proc/kmsg) and
// the dialog with it.
class NameOnlyIconProvider : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase m_types;
};

// The folder a file dialog that proposes fileName opens in: the name's
// folder (or, without one, the working folder), unless that is no folder or
// lies in a pseudo file system; then fallback.
QString fileDialogFolder(const QString& fileName, const QString& fallback);

// The home folder, or the application folder where there is no home.
QString homeOrApplicationFolder();

// Sets up Qt's file dialog as the program shows it, once for its life: the
// given icon provider (which must outlive the dialog), and columns as wide
// as what they show.
void setUpFileDialog(QFileDialog& dialog, QAbstractFileIconProvider& icons);
// For each use: the start folder above with the proposed name (none when
// empty) as the only choice.
void proposeInFileDialog(QFileDialog& dialog, const QString& proposedName);
// Both, for a dialog used once.
void prepareFileDialog(QFileDialog& dialog, const QString& proposedName, QAbstractFileIconProvider& icons);

} // namespace platform
