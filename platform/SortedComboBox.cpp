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

bool SortedComboBox::listsBefore(const QString& entry, int group, const QString& other, int otherGroup)
{
    if (group != otherGroup) {
        return group < otherGroup;
    }
    const int folded = entry.compare(other, Qt::CaseInsensitive);
    return folded < 0 || (folded == 0 && entry < other);
}

void SortedComboBox::addEntry(const QString& entry, int group)
{
    // After every entry that does not stand after it: equal ones keep the
    // order they came in.
    int at = 0;
    while (at < count() && !listsBefore(entry, group, itemText(at), itemData(at, groupRole).toInt())) {
        ++at;
    }
    const QString shown = currentText();
    const QSignalBlocker quiet(this);
    insertItem(at, entry);
    setItemData(at, group, groupRole);
    setEditText(shown);
}

} // namespace platform
