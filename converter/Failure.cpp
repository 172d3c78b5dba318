// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Failure.h"

#include <cstring>

namespace conv32 {

void failWithErrno(const std::string& reason, int errnum)
{
    throw Failure(reason + ": " + std::strerror(errnum));
}

} // namespace conv32
