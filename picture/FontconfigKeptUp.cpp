// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The EMF converter ends its handling of text given by glyph index with
// FcFini(), which frees fontconfig's caches while Qt's font database still
// holds them: the next use of a font then aborts the process. fontconfig is
// the process's, not the converter's, so it stays up until the process ends;
// this definition, in the executable, is the one the converter's call finds.
extern "C" void FcFini();

extern "C" void FcFini() {}
