// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace cli {

// Why one button was not written: the file concerned and the reason, which
// become the one line on standard error.
struct Refusal
{
    QString file;
    QString reason;

    QString line() const { return file.isEmpty() ? reason : file + QStringLiteral(": ") + reason; }
};

} // namespace cli
