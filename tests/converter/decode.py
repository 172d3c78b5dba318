# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""Independent reader for the converter's tests: decodes a picture with Pillow
and writes one header line "FORMAT MODE WIDTH HEIGHT COMPRESSION DPI SRGB"
(DPI the horizontal resolution rounded, "-" for none; SRGB "srgb" where the
file names the sRGB colour space, "-" otherwise) followed by the pixels as
RGBA, 8 bits per channel, top row first."""
import sys

from PIL import Image

with Image.open(sys.argv[1]) as picture:
    picture.load()
    compression = picture.info.get("compression", "-")
    dpi = picture.info.get("dpi")
    resolution = str(round(float(dpi[0]))) if dpi else "-"
    srgb = "srgb" if "srgb" in picture.info else "-"
    header = (f"{picture.format} {picture.mode} {picture.width} {picture.height} {compression} "
              f"{resolution} {srgb}\n")
    sys.stdout.buffer.write(header.encode())
    sys.stdout.buffer.write(picture.convert("RGBA").tobytes())
