// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PrivateRuntimeFolder.h"

#include <QFile>

namespace platform {

namespace {

constexpr const char* runtimeVariable = "XDG_RUNTIME_DIR";

} // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty(runtimeVariable)) {
        return;
    }
    m_folder.emplace(); // only its owner may enter it, as a runtime folder must be
    if (m_folder->isValid()) {
        qputenv(runtimeVariable, QFile::encodeName(m_folder->path()));
    } else {
        m_folder.reset();
    }
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (m_folder) {
        qunsetenv(runtimeVariable);
    }
}

} // namespace platform
