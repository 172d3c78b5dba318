// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/HelperLimits.h"

namespace picture {

QProcessEnvironment helperEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef QUORVELLE_SANITIZE
    // AddressSanitizer reserves terabytes of address space for its shadow.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(
        QStringLiteral("ASAN_OPTIONS"),
        sanitizer + (sanitizer.isEmpty() ? "" : ":") +
            QStringLiteral("hard_rss_limit_mb=%1").arg(helperAddressSpaceBytes / (1024 * 1024)));
#endif
    return environment;
}

} // namespace picture
