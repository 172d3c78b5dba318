// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileDialogSetup.h"

#include "platform/ApplicationFolder.h"
#include "platform/PseudoFileSystem.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QTreeView>

namespace platform {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isDir()) {
        return icon(QAbstractFileIconProvider::Folder);
    }
    const QMimeType type = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    const QIcon themed = QIcon::fromTheme(type.iconName());
    return themed.isNull() ? icon(QAbstractFileIconProvider::File) : themed;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir()) {
        return QFileIconProvider::type(info); // "Folder", from the kind alone
    }
    return m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
}

QString fileDialogFolder(const QString& fileName, const QString& fallback)
{
    const QString folder = fileName.isEmpty() ? QDir::currentPath()
                                              : QFileInfo(QDir::current().absoluteFilePath(fileName)).path();
    if (!QFileInfo(folder).isDir() || onPseudoFileSystem(folder)) {
        return fallback;
    }
    return folder;
}

QString homeOrApplicationFolder()
{
    const QString home = QDir::homePath();
    return QFileInfo(home).isDir() && !onPseudoFileSystem(home) ? home : applicationFolder();
}

namespace {

QTreeView* detailView(QFileDialog& dialog)
{
    return dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
}

// Qt's file model gives its name column's header a fresh transparent image
// at every ask, to line the title up with the icons below. Each one drawn
// became a new entry of Qt's pixmap cache, under a key no later paint asks
// for: a few hundred bytes of heap each, counted as the 64 of its pixels
// against the cache's limit, so that a dialog kept and repainted over
// hundreds of opens grew without end. One icon made once draws the same.
class SteadyHeaderIcons : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        QVariant given = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || given.typeId() != QMetaType::QImage) {
            return given;
        }
        const QImage image = given.value<QImage>();
        if (m_icon.isNull() || m_iconSize != image.size()) {
            m_icon = QIcon(QPixmap::fromImage(image));
            m_iconSize = image.size();
        }
        return m_icon;
    }

private:
    mutable QIcon m_icon;
    mutable QSize m_iconSize;
};

// Size, type and date as wide as their longest entry; the name as wide as
// its longest too, and at least the rest of the view: left at Qt's first
// width, it cut long names beside an empty stretch of the view.
void fitColumns(QTreeView* view)
{
    QHeaderView* header = view->header();
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        view->resizeColumnToContents(column);
        others += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
    }
    view->resizeColumnToContents(0);
    const int rest = view->viewport()->width() - others;
    if (header->sectionSize(0) < rest) {
        header->resizeSection(0, rest);
    }
}

// The name box's completion list is a window of its own, and the completer
// fills it as the folder is read, which can be after the dialog has closed
// over a typed name: a dialog that is kept for the next use must not leave it
// standing over the program's window.
class CompletionsWithDialog : public QObject
{
public:
    explicit CompletionsWithDialog(QFileDialog& dialog) : QObject(&dialog), m_dialog(dialog)
    {
        for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
            completer->popup()->installEventFilter(this);
            QObject::connect(&dialog, &QDialog::finished, completer->popup(), &QWidget::hide);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_dialog.isVisible()) {
            QMetaObject::invokeMethod(static_cast<QWidget*>(watched), &QWidget::hide, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QFileDialog& m_dialog;
};

} // namespace

void setUpFileDialog(QFileDialog& dialog, QAbstractFileIconProvider& icons)
{
    dialog.setIconProvider(&icons);
    dialog.setProxyModel(new SteadyHeaderIcons(&dialog)); // owned by the dialog
    new CompletionsWithDialog(dialog);                    // a child of the dialog, which owns it
    // Columns fitted once the folder is read; the user may still drag any.
    QTreeView* view = detailView(dialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || model == nullptr) {
        return;
    }
    QObject::connect(
        model, &QFileSystemModel::directoryLoaded, view, [view] { fitColumns(view); }, Qt::QueuedConnection);
}

void proposeInFileDialog(QFileDialog& dialog, const QString& proposedName)
{
    const QString folder = fileDialogFolder(proposedName, homeOrApplicationFolder());
    dialog.setDirectory(folder);
    // The proposal becomes the only choice: a dialog used before still holds
    // its last one, which it would return beside a name typed in.
    if (!proposedName.isEmpty()) {
        const QFileInfo proposed(QDir::current().absoluteFilePath(proposedName));
        dialog.selectFile(proposed.path() == folder ? proposed.filePath() : proposed.fileName());
    }
    // A folder read before brings no new listing to fit the columns to.
    if (QTreeView* view = detailView(dialog)) {
        QTimer::singleShot(0, view, [view] { fitColumns(view); });
    }
}

void prepareFileDialog(QFileDialog& dialog, const QString& proposedName, QAbstractFileIconProvider& icons)
{
    setUpFileDialog(dialog, icons);
    proposeInFileDialog(dialog, proposedName);
}

} // namespace platform
