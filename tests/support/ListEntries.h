// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/FileListBox.h"
#include "platform/SortedComboBox.h"

#include <QStringList>

namespace testsupport {

// The texts of a list's entries, in order.
inline QStringList entries(const platform::SortedComboBox& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        names << list.itemText(i);
    }
    return names;
}

inline QStringList entries(const platform::FileListBox& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        names << list.fileName(i);
    }
    return names;
}

} // namespace testsupport
