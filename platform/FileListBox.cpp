// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/FileListBox.h"

#include <QEvent>

namespace platform {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::noteSelection);
}

void FileListBox::setFolder(const QString& folder, const QStringList& names)
{
    m_folder = folder;
    m_reloading = true;
    clear();
    addItems(names);
    m_reloading = false;
    m_selectedIndex = -1;
    keepWholeRows();
}

void FileListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    keepWholeRows();
}

void FileListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        keepWholeRows();
    }
}

void FileListBox::keepWholeRows()
{
    // All rows are as high as the first (uniform item sizes); an empty list
    // has none to measure and keeps its height until it is filled.
    const int row = count() > 0 ? sizeHintForRow(0) : 0;
    const int shown = viewport()->height();
    if (row <= 0 || shown < row) {
        return;
    }
    if (const int cut = shown % row; cut != 0) {
        resize(width(), height() - cut); // runs resizeEvent once more, with no cut
    }
}

QString FileListBox::fileName(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

bool FileListBox::isSelected(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry && entry->isSelected();
}

void FileListBox::setSelected(int index, bool selected)
{
    QListWidgetItem* entry = item(index);
    if (!entry) {
        return;
    }
    if (selected) {
        setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
    } else {
        entry->setSelected(false);
    }
}

void FileListBox::showSelected(int index)
{
    m_showing = true;
    if (QListWidgetItem* entry = item(index)) {
        setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
    }
    m_showing = false;
    m_selectedIndex = selectedRow();
}

int FileListBox::selectedRow() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void FileListBox::noteSelection()
{
    if (m_reloading || m_showing) {
        return;
    }
    const int now = selectedRow();
    if (now == m_selectedIndex) {
        return;
    }
    m_selectedIndex = now;
    emit selectedIndexChanged();
}

} // namespace platform
