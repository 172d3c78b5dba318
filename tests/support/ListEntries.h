// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/FileListBox.h"
#include "platform/SortedComboBox.h"

#include <QStringList>

namespace testsupport {

// The texts of a list's entries, in order.
template <typename List> QStringList entries(const List& list)
{
    QStringList names;
    for (int i = 0; i < list.listCount(); ++i) {
        names << list.list(i);
    }
    return names;
}

} // namespace testsupport
