// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace output {

// Why a file was not written: the file concerned and the reason, which
// become the one line said of it (on standard error, or in a message).
struct Refusal
{
    QString file;
    QString reason;

    QString line() const { return file.isEmpty() ? reason : file + QStringLiteral(": ") + reason; }
};

} // namespace output
