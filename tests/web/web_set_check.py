#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""A web set as a browser shows it, and as validators read it.

quorvelle-render writes a set from a CSV whose names have spaces, accents,
quotes and a leading digit; headless Chromium opens its buttons.html from
disk. At device scale factors 1 and 2 (--screenshot) every button, and its
disabled twin, shows exactly the pixels of its 1x or 2x picture; driven
through the DevTools protocol (over a pipe, no network) with real pointer
and keyboard input, the hovered, pressed and keyboard-focused button shows
its hover, pressed and hover pictures, and one marked aria-disabled its
disabled picture. Each class starts with the prefix, so that the page's own
rules do not reach it; the cursor is a pointer where the button can be
pressed; the focus ring of a rounded button is rounded; the page follows a
dark colour scheme.

Its buttons.css passes stylelint with the standard configuration, and its
buttons.html passes tidy -errors.

Needs QUORVELLE_RENDER (the program), and CHROMIUM (the browser) or
STYLELINT, STYLELINT_CONFIG and TIDY (the validators); CTest runs each
class on its own, with Debian's python3 for Pillow.
"""

import base64
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
from io import BytesIO
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from browser_group import NEW_GROUP, end_group  # noqa: E402

RENDER = os.environ.get("QUORVELLE_RENDER", "")
CHROMIUM = os.environ.get("CHROMIUM", "")
VIEWPORT = (900, 1400)

# name, caption line, set, style, the file base expected on disk, the class
# expected in the page. Classic Bevel is opaque; Aqua Gel has transparent
# corners, which the page's white shows through.
BUTTONS = [
    ("Home", "Home", "Classic Bevel", "Blue", "Home", "qv-Home"),
    ("Über uns", "Über uns", "Classic Bevel", "Green", "Über uns", "qv-Über-uns"),
    ('Say "Hi"', 'Say "Hi"', "Classic Bevel", "Maroon", "Say _Hi_", 'qv-Say-"Hi"'),
    ("2 for 1", "Two for one", "Classic Bevel", "Teal", "2 for 1", "qv-2-for-1"),
    ("Café (new)", "Café", "Aqua Gel", "Blue", "Café (new)", "qv-Café-(new)"),
]
ROUNDED = 4  # the Aqua Gel button: its focus ring is rounded
OPAQUE_TOLERANCE = 0
# Chromium blends transparent pixels over the page in its own arithmetic.
BLENDED_TOLERANCE = 2


def csv_cell(text):
    return '"' + text.replace('"', '""') + '"'


def browser_flags(profile):
    flags = [
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--user-data-dir=" + profile,
        "--window-size=%d,%d" % VIEWPORT,
        "--hide-scrollbars",
    ]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium will not start as root without it
    return flags


def on_white(picture):
    white = Image.new("RGBA", picture.size, (255, 255, 255, 255))
    return Image.alpha_composite(white, picture.convert("RGBA")).convert("RGB")


def largest_difference(a, b):
    return max(high for _, high in ImageChops.difference(a, b).getextrema())


def find_picture(screen, picture):
    """Every place where picture (RGBA) appears in screen (RGB) over the
    page's white, as (x, y): the opaque run of its middle row is looked
    for byte by byte, and each place found then compared whole."""
    width, height = picture.size
    middle = height // 2
    alpha = picture.getchannel("A")
    opaque = [x for x in range(width) if alpha.getpixel((x, middle)) == 255]
    if not opaque:
        raise AssertionError("the picture has no opaque pixel in its middle row")
    left, right = opaque[0], opaque[-1] + 1
    wanted = on_white(picture)
    run = wanted.crop((left, middle, right, middle + 1)).tobytes()
    tolerance = OPAQUE_TOLERANCE if alpha.getextrema()[0] == 255 else BLENDED_TOLERANCE
    screen_bytes = screen.tobytes()
    row_length = screen.width * 3
    found = []
    start = screen_bytes.find(run)
    while start >= 0:
        row, x3 = divmod(start, row_length)
        x, y = x3 // 3 - left, row - middle
        if x3 % 3 == 0 and x >= 0 and y >= 0 and x + width <= screen.width and y + height <= screen.height:
            if largest_difference(screen.crop((x, y, x + width, y + height)), wanted) <= tolerance:
                found.append((x, y))
        start = screen_bytes.find(run, start + 1)
    return found


class DevTools:
    """Chromium's DevTools protocol over --remote-debugging-pipe: JSON
    messages ending in NUL on the browser's file descriptors 3 and 4."""

    def __init__(self, url, scale, profile):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()

        def descriptors():
            # Copies first, so that neither end is lost when it already
            # holds 3 or 4.
            reading, writing = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.process = subprocess.Popen(
            [CHROMIUM] + browser_flags(profile) + ["--remote-debugging-pipe", "about:blank"],
            pass_fds=(3, 4),
            preexec_fn=descriptors,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            **NEW_GROUP,
        )
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.pending = b""
        self.next_id = 0
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=VIEWPORT[0], height=VIEWPORT[1],
                  deviceScaleFactor=scale, mobile=False)
        self.call("Page.enable", session=True)
        self.call("Page.navigate", session=True, url=url)
        self.evaluate("new Promise(done => document.readyState === 'complete' ? done() :"
                      " addEventListener('load', () => done()))")

    def close(self):
        os.close(self.to_browser)
        end_group(self.process)
        os.close(self.from_browser)

    def call(self, method, session=False, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            while b"\0" in self.pending:
                raw, self.pending = self.pending.split(b"\0", 1)
                answer = json.loads(raw)
                if answer.get("id") == self.next_id:
                    if "error" in answer:
                        raise RuntimeError("%s: %s" % (method, answer["error"]))
                    return answer["result"]
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser closed its pipe during " + method)
            self.pending += chunk
        raise RuntimeError("no answer to " + method)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", session=True, expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError("page script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def screenshot(self):
        data = self.call("Page.captureScreenshot", session=True, format="png")["data"]
        return Image.open(BytesIO(base64.b64decode(data))).convert("RGB")

    def mouse(self, kind, x, y, buttons=0):
        self.call("Input.dispatchMouseEvent", session=True, type=kind, x=x, y=y, button="left",
                  buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    def key(self, key, code, key_code):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", session=True, type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code)


class WrittenSet(unittest.TestCase):
    """The set of BUTTONS, written once for the class's tests."""

    @classmethod
    def setUpClass(cls):
        cls.temporary = tempfile.TemporaryDirectory()
        cls.root = Path(cls.temporary.name)
        cls.site = cls.root / "site"
        cls.site.mkdir()
        rows = ["name,line1,set,style"] + [",".join(csv_cell(c) for c in b[:4]) for b in BUTTONS]
        (cls.root / "set.csv").write_text("\n".join(rows) + "\n", encoding="utf-8")
        run = subprocess.run([RENDER, "--batch", str(cls.root / "set.csv"), "--web", str(cls.site)],
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            raise AssertionError("quorvelle-render failed (%d): %s" % (run.returncode, run.stderr))
        cls.page = cls.site.joinpath("buttons.html").as_uri()

    @classmethod
    def tearDownClass(cls):
        cls.temporary.cleanup()


class WebSetValidates(WrittenSet):
    def test_style_sheet_passes_stylelint_standard(self):
        stylelint = Path(os.environ["STYLELINT"])
        # The standard configuration is found beside stylelint, not beside ours.
        installed = stylelint.parent.parent.parent
        run = subprocess.run([str(stylelint), "--config", os.environ["STYLELINT_CONFIG"], "--config-basedir",
                              str(installed), "--formatter", "unix", str(self.site / "buttons.css")],
                             capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_page_passes_tidy(self):
        run = subprocess.run([os.environ["TIDY"], "-errors", "-quiet", str(self.site / "buttons.html")],
                             capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_each_name_keeps_its_letters_in_files_class_and_caption(self):
        css = (self.site / "buttons.css").read_text(encoding="utf-8")
        html = (self.site / "buttons.html").read_text(encoding="utf-8")
        for name, caption, button_set, style, base, class_name in BUTTONS:
            with self.subTest(name=name):
                for state in ("", "-hover", "-pressed", "-disabled"):
                    for scale in ("", "@2x"):
                        self.assertTrue((self.site / (base + state + scale + ".png")).is_file())
                self.assertIn('class="%s"' % class_name.replace('"', "&quot;"), html)
                self.assertIn("<span>%s</span>" % caption.replace('"', "&quot;"), html)
                self.assertIn('url("%s.png")' % urllib.parse.quote(base), css)
                self.assertIn("Pictures drawn on the style &quot;%s&quot; of the button set &quot;%s&quot;."
                              % (style, button_set), html)

    def test_class_prefix_is_chosen_or_left_out(self):
        for prefix, class_name in (("shop-", "shop-Home"), ("", "Home")):
            with self.subTest(prefix=prefix):
                site = Path(tempfile.mkdtemp(dir=self.root))
                run = subprocess.run([RENDER, "--line", "Home", "--class-prefix", prefix, "--web", str(site)],
                                     capture_output=True, text=True, timeout=120)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertIn('class="%s"' % class_name, (site / "buttons.html").read_text(encoding="utf-8"))
                self.assertIn("\n.%s {\n" % class_name, (site / "buttons.css").read_text(encoding="utf-8"))


class WebSetInBrowser(WrittenSet):
    def picture(self, base, state, scale):
        suffix = "" if state == "normal" else "-" + state
        suffix += "" if scale == 1 else "@%dx" % scale
        path = self.site / (base + suffix + ".png")
        self.assertTrue(path.is_file(), "%s was not written" % path.name)
        return Image.open(path).convert("RGBA")

    def tolerance(self, button):
        return BLENDED_TOLERANCE if button[2] == "Aqua Gel" else OPAQUE_TOLERANCE

    def screenshot(self, scale):
        profile = tempfile.mkdtemp(dir=self.root)
        shot = self.root / ("shot-%d.png" % scale)
        subprocess.run([CHROMIUM] + browser_flags(profile) +
                       ["--force-device-scale-factor=%d" % scale, "--screenshot=" + str(shot), self.page],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, check=True)
        return Image.open(shot).convert("RGB")

    def test_every_button_and_its_disabled_twin_shows_its_picture_at_both_scales(self):
        for scale in (1, 2):
            screen = self.screenshot(scale)
            self.assertEqual(screen.size, (VIEWPORT[0] * scale, VIEWPORT[1] * scale))
            for button in BUTTONS:
                with self.subTest(name=button[0], scale=scale):
                    for state in ("normal", "disabled"):
                        found = find_picture(screen, self.picture(button[4], state, scale))
                        self.assertEqual(len(found), 1, "%s %s at %dx found at %s" %
                                         (button[0], state, scale, found))

    def test_ready_for_a_page_of_its_own(self):
        browser = DevTools(self.page, 1, tempfile.mkdtemp(dir=self.root))
        try:
            self.on_a_page_of_its_own(browser)
        finally:
            browser.close()

    def on_a_page_of_its_own(self, browser):
        # A page's own .Home or .home rule does not reach the button.
        browser.evaluate("document.head.insertAdjacentHTML('beforeend',"
                         " '<style>.Home, .home { display: none; width: 1px; }</style>')")
        self.assertEqual(browser.evaluate(
            "(b => [getComputedStyle(b).display !== 'none', b.offsetWidth])"
            "(document.querySelector('button.qv-Home'))"), [True, 100])
        self.assertEqual(browser.evaluate(
            "[...document.querySelectorAll('button')].map(b => b.disabled + ':' + getComputedStyle(b).cursor)"),
            ["false:pointer", "true:default"] * len(BUTTONS))

        # The demo page follows the reader's light or dark preference.
        self.assertEqual(browser.evaluate("getComputedStyle(document.documentElement).colorScheme"),
                         "light dark")
        self.assertEqual(browser.screenshot().getpixel((2, 2)), (255, 255, 255))
        browser.call("Emulation.setEmulatedMedia", session=True,
                     features=[{"name": "prefers-color-scheme", "value": "dark"}])
        self.assertLess(max(browser.screenshot().getpixel((2, 2))), 64, "no dark page in a dark scheme")
        browser.call("Emulation.setEmulatedMedia", session=True,
                     features=[{"name": "prefers-color-scheme", "value": "light"}])

        # The focus ring of a rounded button is rounded too: the corner of
        # its box keeps what it showed, while its top edge takes the ring.
        rounded = "document.querySelectorAll('button:not([disabled])')[%d]" % ROUNDED
        rect = browser.evaluate("(r => [r.x, r.y, r.width, r.height])(%s.getBoundingClientRect())" % rounded)
        x, y = int(rect[0]), int(rect[1])
        corner, edge = (x, y), (x + int(rect[2]) // 2, y)
        before = browser.screenshot()
        for _ in range(ROUNDED + 1):
            browser.key("Tab", "Tab", 9)
        self.assertEqual(browser.evaluate("%s === document.activeElement && %s.matches(':focus-visible')"
                                          % (rounded, rounded)), True)
        self.assertNotEqual(browser.evaluate("getComputedStyle(%s).borderRadius" % rounded), "0px")
        # Hover and focus show the same picture, so what changes is the ring.
        browser.mouse("mouseMoved", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)
        time.sleep(0.3)
        browser.mouse("mouseMoved", 1, 1)
        after = browser.screenshot()
        self.assertNotEqual(after.getpixel(edge), before.getpixel(edge), "no focus ring on the top edge")
        self.assertEqual(after.getpixel(corner), before.getpixel(corner), "the focus ring has square corners")

    def test_pointer_and_keyboard_states_show_their_pictures(self):
        for scale in (1, 2):
            browser = DevTools(self.page, scale, tempfile.mkdtemp(dir=self.root))
            try:
                self.states_in(browser, scale)
            finally:
                browser.close()

    def states_in(self, browser, scale):
        rects = browser.evaluate(
            "[...document.querySelectorAll('button:not([disabled])')].map(b => {"
            " const r = b.getBoundingClientRect();"
            " return {cls: b.className, x: r.x, y: r.y, width: r.width, height: r.height}; })")
        self.assertEqual([r["cls"] for r in rects], [b[5] for b in BUTTONS])

        # Where each button is drawn, in device pixels: found by its normal
        # picture, as the page's layout may put a box between two pixels.
        screen = browser.screenshot()
        boxes = []
        for button in BUTTONS:
            picture = self.picture(button[4], "normal", scale)
            found = find_picture(screen, picture)
            self.assertEqual(len(found), 1, "%s at %dx found at %s" % (button[0], scale, found))
            x, y = found[0]
            boxes.append((x, y, x + picture.width, y + picture.height))

        def shown(box):
            return browser.screenshot().crop(box)

        def expect(box, button, state, action, inset=0):
            wanted = on_white(self.picture(button[4], state, scale))
            inner = (inset, inset, wanted.width - inset, wanted.height - inset)
            wanted = wanted.crop(inner)
            # A picture not shown before is fetched once its rule applies.
            for _ in range(50):
                seen = shown(box).crop(inner)
                if seen.size == wanted.size and largest_difference(seen, wanted) <= self.tolerance(button):
                    return
                time.sleep(0.1)
            seen.save(os.environ.get("QUORVELLE_SEEN", str(self.root / "seen.png")))
            self.fail("%s at %dx %s: not the %s picture (difference %d)" %
                      (button[0], scale, action, state, largest_difference(seen, wanted)
                       if seen.size == wanted.size else -1))

        # The Tab key reaches the first button: :focus-visible shows the
        # hover picture inside the browser's focus ring, which stays (it
        # covers the outermost pixels).
        browser.key("Tab", "Tab", 9)
        self.assertEqual(browser.evaluate("document.activeElement.matches(':focus-visible')"), True)
        ring = 4 * scale
        expect(boxes[0], BUTTONS[0], "hover", "focused from the keyboard", inset=ring)
        edge = shown(boxes[0]).crop((0, 0, boxes[0][2] - boxes[0][0], 1))
        picture_edge = on_white(self.picture(BUTTONS[0][4], "hover", scale)).crop((0, 0, edge.width, 1))
        self.assertGreater(largest_difference(edge, picture_edge), 0, "no focus ring is drawn")
        # A click beside the buttons takes the focus away again.
        browser.mouse("mousePressed", 1, 1, buttons=1)
        browser.mouse("mouseReleased", 1, 1)

        for rect, box, button in zip(rects, boxes, BUTTONS):
            with self.subTest(name=button[0], scale=scale):
                middle = (rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2)
                browser.mouse("mouseMoved", *middle)
                expect(box, button, "hover", "under the pointer")
                browser.mouse("mousePressed", *middle, buttons=1)
                expect(box, button, "pressed", "held down")
                browser.mouse("mouseReleased", *middle)
                browser.mouse("mouseMoved", 1, 1)
                expect(box, button, "normal", "left alone")

        # Marked unavailable the way a link is, the button shows its disabled
        # picture, under the pointer too: that rule wins over the others.
        browser.evaluate("document.querySelectorAll('button:not([disabled])')[0]"
                         ".setAttribute('aria-disabled', 'true')")
        middle = (rects[0]["x"] + rects[0]["width"] / 2, rects[0]["y"] + rects[0]["height"] / 2)
        browser.mouse("mouseMoved", *middle)
        expect(boxes[0], BUTTONS[0], "disabled", "marked aria-disabled under the pointer")

if __name__ == "__main__":
    unittest.main(verbosity=2)
