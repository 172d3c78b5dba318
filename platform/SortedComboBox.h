// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QComboBox>

namespace platform {

// A drop-down list with an editable text field whose entries stay in
// alphabetical order, ignoring case, whatever order they are added in; an
// entry of a higher group comes after every entry of a lower one.
// chosen() is emitted when the user picks an entry by mouse or keyboard;
// typing into the field emits nothing and changes nothing else.
class SortedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SortedComboBox(QWidget* parent = nullptr);

    void addEntry(const QString& entry, int group = 0);

    // Whether entry stands before other in the list: by group, then
    // ignoring case, then by case.
    static bool listsBefore(const QString& entry, int group, const QString& other, int otherGroup);

signals:
    void chosen();
};

} // namespace platform
