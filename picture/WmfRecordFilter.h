// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace picture {

// libwmf stops at the first record it cannot play, and with it the whole
// picture. Gives the metafile without those records: region records
// (creating, filling, framing, painting, inverting and selecting a region)
// and records of functions it does not know. A created region keeps its slot
// in the object table as an empty pen, so that later records still name the
// objects they meant. Empty when the record stream is not well formed. No
// Qt here: the command line's front program plays the same records.
std::string withoutUnplayableRecords(std::string_view wmf);

} // namespace picture
