// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/SortedComboBox.h"

#include <QLineEdit>

namespace platform {

namespace {

constexpr int groupRole = Qt::UserRole + 1;

} // namespace

SortedComboBox::SortedComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A completer would turn Enter in the field into a choice of entry.
    setCompleter(nullptr);
    // QComboBox also activates the entry that matches the field's text when
    // editing ends (Enter, or the focus leaving). A choice from the list or by
    // the arrow keys writes the entry into the field, which clears its
    // "modified" mark; text the user typed keeps it.
    connect(this, &QComboBox::activated, this, [this] {
        if (!lineEdit()->isModified()) {
            emit chosen();
        }
    });
}

void SortedComboBox::addEntry(const QString& entry, int group)
{
    int at = 0;
    while (at < count()) {
        const int groupThere = itemData(at, groupRole).toInt();
        if (groupThere > group) {
            break;
        }
        const int folded = itemText(at).compare(entry, Qt::CaseInsensitive);
        if (groupThere == group && (folded > 0 || (folded == 0 && itemText(at) > entry))) {
            break;
        }
        ++at;
    }
    const QString shown = currentText();
    const QSignalBlocker quiet(this);
    insertItem(at, entry);
    setItemData(at, group, groupRole);
    setEditText(shown);
}

} // namespace platform
