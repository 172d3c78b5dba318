#pragma once

#include <QtGlobal>

// How far any decoder is allowed to go for one picture. A hostile file can
// claim any size in its header; these bounds are checked before decoding.
namespace picture::limits {

inline constexpr int maxSide = 16384;                          // pixels, either side
inline constexpr qint64 maxDecodedBytes = 256LL * 1024 * 1024; // the decoded image
inline constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;     // the file as read
inline constexpr int metafileMilliseconds = 3000;              // one metafile, start to end

// True when a picture of this size may be decoded at 32 bits a pixel.
inline bool sizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
           width * height * 4 <= maxDecodedBytes;
}

} // namespace picture::limits
