#include "platform/FileListBox.h"

#include <QCollator>
#include <QDir>
#include <algorithm>

namespace platform {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::noteSelection);
}

void FileListBox::setPath(const QString& folder)
{
    m_path = folder;
    QStringList names;
    const QDir dir(folder);
    // QDir leaves hidden entries out unless asked; dot-names hold a dot anyway.
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!name.contains(QLatin1Char('.'))) {
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });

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
