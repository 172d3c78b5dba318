// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// How far any decoder is allowed to go for one picture (no Qt here: the
// command line's front program, which links none, checks by them too). A hostile file can
// claim any size in its header; these bounds are checked before decoding.
namespace picture::limits {

inline constexpr int maxSide = 16384;                             // pixels, either side
inline constexpr long long maxDecodedBytes = 256LL * 1024 * 1024; // the decoded image
inline constexpr long long maxFileBytes = 64LL * 1024 * 1024;     // the file as read
// A sanitizer build draws a metafile many times slower (2.2 s against 0.13 s
// for one test picture); its time bounds grow, so that they still cut off
// runaway work only.
#ifdef QUORVELLE_SANITIZE
inline constexpr int timeScale = 5;
#else
inline constexpr int timeScale = 1;
#endif
inline constexpr int metafileMilliseconds = 3000 * timeScale; // one metafile, start to end

// True when a picture of this size may be decoded at 32 bits a pixel.
inline bool sizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
           width * height * 4 <= maxDecodedBytes;
}

} // namespace picture::limits
