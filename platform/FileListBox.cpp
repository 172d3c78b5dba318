#include "platform/FileListBox.h"

namespace platform {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::noteSelection);
}

void FileListBox::setPath(const QString& folder, const QStringList& names)
{
    m_path = folder;
    m_reloading = true;
    clear();
    addItems(names);
    m_reloading = false;
    m_selectedIndex = -1;
}

QString FileListBox::list(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

bool FileListBox::selected(int index) const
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

void FileListBox::noteSelection()
{
    if (m_reloading) {
        return;
    }
    const QList<QListWidgetItem*> items = selectedItems();
    const int now = items.isEmpty() ? -1 : row(items.first());
    if (now == m_selectedIndex) {
        return;
    }
    m_selectedIndex = now;
    emit selectionChanged();
}

} // namespace platform
