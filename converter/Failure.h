// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace conv32 {

// Why a conversion did not produce its target; the text is the one line that
// goes to standard error.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const std::string& reason) : std::runtime_error(reason) {}
};

// "reason: strerror(errnum)"
[[noreturn]] void failWithErrno(const std::string& reason, int errnum);

} // namespace conv32
