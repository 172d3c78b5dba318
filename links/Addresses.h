// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>

// Every outside address and credit of the program, in one place. The product
// addresses use reserved example domains until real ones exist.
namespace links {

inline const QString productWebSite = QStringLiteral("https://www.quorvelle.example/");
inline const QString supportEmail = QStringLiteral("support@quorvelle.example");

// The converter is built on this image library; the credit on the Save page
// names it and links to its home page.
inline const QString converterMakerName = QStringLiteral("GraphicsMagick");
inline const QString converterMakerWebSite = QStringLiteral("http://www.graphicsmagick.org/");

} // namespace links
