#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Each library style's SVG drawn by two independent renderers, librsvg's
rsvg-convert and headless Chromium, at 1x, 2x and 4x, held to renderButton's
picture at the same scale: every style in its normal look, the first of each
set in every state, the caption as outlines and, where the font the pictures
were drawn in is installed, as text; and one style with a full-colour and
with a symbolic icon beside the caption, in every state, each as vector.

Renderers antialias edges and text their own way, so pixels are not equal;
what must agree is shape, colour and the caption's place. Three figures are
judged on every button: the mean difference over its channels (0-255), the
share of its pixels that some channel has off by more than THRESHOLD, and
that share within the caption's box alone. The limits below were set from
measurement on Debian 12 (librsvg 2.54, Chromium 156), each above the worst
button measured (the worst: mean 5.5 and share 0.03 for vector styles, mean
8.2 for surfaces taken 2x2, caption share 0.07, all at Round/Blue Small or a
texture); the run prints the worst of each kind. A caption put one pixel to
the right fails 1327 of the 1404 judgments.

At 4x the pictures are drawn from the style drawn at 4x (renderButton takes
it as the design's finer drawing); from the 1x picture enlarged they would
be the blurred ones.

Every file written is also held to xmllint's well-formedness.

Needs SVG_PAIRS (the program that writes the buttons), RSVG_CONVERT, CHROMIUM
and XMLLINT; a missing tool is a failure, not a skip.
"""

import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageChops, ImageStat

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
from browser_group import NEW_GROUP, end_group  # noqa: E402

WRITER = os.environ.get("SVG_PAIRS", "")
RSVG = os.environ.get("RSVG_CONVERT", "")
CHROMIUM = os.environ.get("CHROMIUM", "")
XMLLINT = os.environ.get("XMLLINT", "")
SCALES = (1, 2, 4)
THRESHOLD = 64
PAGE_WIDTH = 1200
GAP = 4

# (mean, share) limits by how the style is drawn: surfaces embedded as 2x
# PNG are resampled by the renderer, so their grain differs at 1x and 4x;
# vector styles differ at antialiased edges and glyphs alone.
LIMITS = {
    "vector": (7.0, 0.04),
    "surface": (10.0, 0.01),
}
CAPTION_LIMIT = 0.12
SURFACE_SETS = ("Brushed Metal", "Quorvelle Texture Styles")


def kind(style):
    return "surface" if style.split("/")[0] in SURFACE_SETS else "vector"


def on(picture, colour):
    ground = Image.new("RGBA", picture.size, colour)
    return Image.alpha_composite(ground, picture.convert("RGBA")).convert("RGB")


def difference(a, b):
    """The mean channel difference and the share of pixels off by more
    than THRESHOLD in some channel, of two RGB pictures of one size."""
    d = ImageChops.difference(a, b)
    mean = sum(ImageStat.Stat(d).mean) / 3
    r, g, bl = d.split()
    worst = ImageChops.lighter(ImageChops.lighter(r, g), bl)
    off = worst.point(lambda v: 255 if v > THRESHOLD else 0).histogram()[255]
    return mean, off / (a.width * a.height)


def font_installed(family):
    listed = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True, check=True).stdout
    return any(family in line.split(",") for line in listed.splitlines())


class SvgAgainstRaster(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = pathlib.Path(tempfile.mkdtemp(prefix="svg-raster-"))
        subprocess.run([WRITER, str(cls.root)], check=True, timeout=300)
        cls.buttons = []
        for line in (cls.root / "manifest.tsv").read_text().splitlines():
            name, width, height, family, style, box = line.split("\t")
            cls.buttons.append((name, int(width), int(height), family, style,
                                tuple(int(v) for v in box.split(","))))
        families = {b[3] for b in cls.buttons}
        cls.forms = [""] + (["-text"] if all(font_installed(f) for f in families) else [])
        if "-text" not in cls.forms:
            print("caption as text not compared: %s not installed" % ", ".join(sorted(families)),
                  file=sys.stderr)
        cls.worst = {}

    @classmethod
    def tearDownClass(cls):
        for (renderer, how, form, scale), (mean, share, caption, name) in sorted(cls.worst.items()):
            print("%-8s %-7s %-8s %dx  worst mean %.2f  share %.4f  caption share %.4f  (%s)" %
                  (renderer, how, form or "outlines", scale, mean, share, caption, name), file=sys.stderr)
        shutil.rmtree(cls.root, ignore_errors=True)

    def judge(self, renderer, form, scale, button, drawn, grounds):
        name, width, height, _, style, box = button
        raster = Image.open(self.root / ("%s@%dx.png" % (name, scale)))
        self.assertEqual(drawn.size, (width * scale, height * scale), name)
        mean = share = caption = 0
        x, y, w, h = (v * scale for v in box)
        for ground in grounds:
            a, b = on(drawn, ground), on(raster, ground)
            # The caption's place: the share off within its box alone, which
            # a large button's body does not dilute.
            caption = max(caption, difference(a.crop((x, y, x + w, y + h)), b.crop((x, y, x + w, y + h)))[1])
            if kind(style) == "surface":
                # Grain is noise: judged as the mean of each 2x2 pixels of 1x.
                a, b = a.reduce(2 * scale), b.reduce(2 * scale)
            m, s = difference(a, b)
            mean, share = max(mean, m), max(share, s)
        key = (renderer, kind(style), form, scale)
        worst = self.worst.get(key, (0, 0, 0, ""))
        self.worst[key] = (max(worst[0], mean), max(worst[1], share), max(worst[2], caption),
                           style if mean > worst[0] else worst[3])
        mean_limit, share_limit = LIMITS[kind(style)]
        where = "%s %s%s at %dx by %s" % (style, name, form, scale, renderer)
        self.assertLessEqual(mean, mean_limit, where)
        self.assertLessEqual(share, share_limit, where)
        self.assertLessEqual(caption, CAPTION_LIMIT, where + ": the caption")

    def test_rsvg_draws_what_the_raster_shows(self):
        self.assertTrue(RSVG, "RSVG_CONVERT is not set")

        def convert(job):
            name, form, scale = job
            out = self.root / ("%s%s.rsvg%d.png" % (name, form, scale))
            subprocess.run([RSVG, "-z", str(scale), "-o", str(out), str(self.root / (name + form + ".svg"))],
                           check=True, timeout=60)
            return job, out

        jobs = [(b[0], form, scale) for b in self.buttons for form in self.forms for scale in SCALES]
        by_name = {b[0]: b for b in self.buttons}
        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            for (name, form, scale), out in pool.map(convert, jobs):
                with self.subTest(name=name, form=form, scale=scale):
                    # Over white and over black: a wrong transparency shows on one.
                    self.judge("rsvg", form, scale, by_name[name], Image.open(out).convert("RGBA"),
                               [(255, 255, 255, 255), (0, 0, 0, 255)])

    def test_xmllint_finds_every_file_well_formed(self):
        self.assertTrue(XMLLINT, "XMLLINT is not set")
        files = sorted(str(p) for p in self.root.glob("*.svg"))
        self.assertEqual(len(files), len(self.buttons) * 2)
        checked = subprocess.run([XMLLINT, "--noout", "--nonet"] + files, capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stderr)
        self.assertEqual(checked.stderr, "")

    def layout(self):
        """Every button's place on one page, in CSS pixels, row by row."""
        places, x, y, row = [], GAP, GAP, 0
        for button in self.buttons:
            for form in self.forms:
                width, height = button[1], button[2]
                if x + width + GAP > PAGE_WIDTH:
                    x, y, row = GAP, y + row + GAP, 0
                places.append((button, form, x, y))
                x += width + GAP
                row = max(row, height)
        return places, y + row + GAP

    def test_chromium_draws_what_the_raster_shows(self):
        self.assertTrue(CHROMIUM, "CHROMIUM is not set")
        places, height = self.layout()
        page = self.root / "page.html"
        images = "".join('<img src="%s%s.svg" style="left:%dpx;top:%dpx;width:%dpx;height:%dpx" alt="">' %
                         (b[0], form, x, y, b[1], b[2]) for b, form, x, y in places)
        page.write_text("<!DOCTYPE html><html><head><style>html,body{margin:0;background:#fff}"
                        "img{position:absolute;display:block}</style></head><body>%s</body></html>" % images)
        for scale in SCALES:
            # One browser a scale, drawing every button of the page at once.
            shot = self.root / ("page@%dx.png" % scale)
            profile = tempfile.mkdtemp(dir=self.root)
            flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--hide-scrollbars",
                     "--user-data-dir=" + profile, "--window-size=%d,%d" % (PAGE_WIDTH, height),
                     "--force-device-scale-factor=%d" % scale, "--screenshot=" + str(shot)]
            if os.geteuid() == 0:
                flags.append("--no-sandbox")  # Chromium will not start as root without it
            with subprocess.Popen([CHROMIUM] + flags + [page.as_uri()], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, **NEW_GROUP) as browser:
                try:
                    browser.wait(timeout=180)
                finally:
                    end_group(browser)
            self.assertEqual(browser.returncode, 0, "Chromium failed")
            screen = Image.open(shot).convert("RGBA")
            self.assertEqual(screen.size, (PAGE_WIDTH * scale, height * scale))
            for button, form, x, y in places:
                with self.subTest(name=button[0], form=form, scale=scale):
                    box = (x * scale, y * scale, (x + button[1]) * scale, (y + button[2]) * scale)
                    self.judge("chromium", form, scale, button, screen.crop(box), [(255, 255, 255, 255)])


if __name__ == "__main__":
    unittest.main(verbosity=1)
