// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTemporaryDir>
#include <optional>

namespace platform {

// A GUI application object looks for the session's runtime folder
// (XDG_RUNTIME_DIR) as it starts; where none is given, Qt makes one of its
// own, runtime-<user> in the temporary folder, and leaves it there. Where
// none is given, this gives a private one instead, for its lifetime, to the
// process and to the programs it starts, and removes it afterwards. Made
// before the application object.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::optional<QTemporaryDir> m_folder;
};

} // namespace platform
