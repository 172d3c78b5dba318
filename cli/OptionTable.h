// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>
#include <span>

namespace cli {

// One option of the command line, as the parser reads it and the bash
// completion offers it (a test holds the completion to this table).
struct OptionSpec
{
    const char* name;   // the long name, without "--"
    char shortName = 0; // -o for --output; 0 for none
    bool takesValue = false;
    const char* words = ""; // the values it takes, when they are a fixed few

    QStringList values() const;
};

// Every option; a new one is a row here and a case in the parser.
std::span<const OptionSpec> optionTable();

} // namespace cli
