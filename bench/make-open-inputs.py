#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes the large pictures the open benchmark opens, so none is committed:
  noise.jpg   about 35 MB of JPEG (5200 x 5200 of noise, 108 MB decoded)
  smooth.jpg  about 1 MB of JPEG at 8192 x 8192 (256 MB decoded)
  large.wmf   a placeable WMF of 4000 filled polygons, over a second to draw
Usage: make-open-inputs.py <folder>"""

import os
import random
import struct
import sys

from PIL import Image


def noise_jpeg(path):
    side = 5200
    Image.frombytes("RGB", (side, side), random.Random(1).randbytes(side * side * 3)).save(path, quality=96)


def smooth_jpeg(path):
    side = 8192
    gradient = Image.linear_gradient("L").resize((side, side))
    Image.merge("RGB", (gradient, gradient.transpose(Image.Transpose.ROTATE_90), gradient)).save(path, quality=90)


def record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + struct.pack(f"<{len(words)}H", *words)


def large_wmf(path, polygons=4000, points=40):
    """Each polygon in a brush of its own colour, on a 1024-unit square."""
    rng = random.Random(2)
    body = bytearray()
    body += record(0x0103, 8)  # SETMAPMODE MM_ANISOTROPIC
    body += record(0x020B, 0, 0)  # SETWINDOWORG
    body += record(0x020C, 1024, 1024)  # SETWINDOWEXT
    for index in range(polygons):
        colour = rng.getrandbits(24)
        body += record(0x02FC, 0, colour & 0xFFFF, colour >> 16, 0)  # CREATEBRUSHINDIRECT
        body += record(0x012D, 0)  # SELECTOBJECT
        coords = [rng.randrange(1024) for _ in range(points * 2)]
        body += record(0x0324, points, *coords)  # POLYGON
        body += record(0x01F0, 0)  # DELETEOBJECT
    body += record(0x0000)  # end of file
    words = len(body) // 2 + 9
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 1, 3 + points * 2, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 1024, 1024, 1440, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable[:20]):
        checksum ^= word
    placeable += struct.pack("<H", checksum)
    with open(path, "wb") as out:
        out.write(placeable + header + body)


def main():
    folder = sys.argv[1]
    noise_jpeg(os.path.join(folder, "noise.jpg"))
    smooth_jpeg(os.path.join(folder, "smooth.jpg"))
    large_wmf(os.path.join(folder, "large.wmf"))


if __name__ == "__main__":
    main()
