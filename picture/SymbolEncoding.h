// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace picture {

// Text in a symbol font is stored as its byte codes: 'a' means alpha. Gives
// the Unicode characters those codes stand for, so that any face with Greek
// letters and mathematical signs draws them; codes without a meaning there
// stay as they are.
QString fromSymbolEncoding(const char* text, qsizetype length);

// True for the faces whose text is in that encoding.
bool isSymbolFace(const QString& face);

} // namespace picture
