#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Whole-process time of conv32 against the image library's own command-line
# tool, `gm convert`, and ImageMagick's `convert`, writing the same 292 x 62
# bitmap as PNG, JPG, TIF, BMP, PCX and TGA (the references with the same
# quality and compression where they take one).
#
# Goals: BMP to PNG, JPG, TIF and BMP at most 0.3 of gm's time and 0.4 of
# ImageMagick's; PCX and TGA at most 1.0 of gm's. Each ratio is taken within
# one round, from runs side by side (conv32, gm, convert, in turn, so that a
# machine busy with other work slows all alike), and given as min / median /
# max over RUNS rounds (default 40); the goal is judged on the median. Five
# warm-up rounds are not counted. Two cases: the target exists and is
# replaced, and the target is new (removed before each run, outside the
# timing). Every process is timed from its spawn to its end, waited for
# without polling.
#
# Usage: bench/conv32-vs-gm.sh [path/to/conv32]   (default: build/app/conv32)
# Needs gm (graphicsmagick), convert (imagemagick) and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
conv32=$(realpath "${1:-$here/build/app/conv32}")
runs=${RUNS:-40}
for tool in gm convert python3; do
    command -v "$tool" >/dev/null || { echo "conv32-vs-gm: $tool is missing" >&2; exit 1; }
done
[[ -x $conv32 ]] || { echo "conv32-vs-gm: no converter at $conv32" >&2; exit 1; }
((runs >= 20)) || { echo "conv32-vs-gm: RUNS must be at least 20" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# A button-sized picture with some detail, as the wizard's temporary bitmap
# would be: 24-bit, uncompressed.
gm convert -size 292x62 gradient:'#3060c0-#f0d080' -fill black -draw 'rectangle 20,20 120,40' \
    -draw 'circle 200,31 215,40' BMP3:button.bmp

python3 - "$conv32" "$runs" <<'PY'
import os, statistics, sys, time

conv32, runs = sys.argv[1], int(sys.argv[2])
warmup = 5
# The references' settings for what conv32 writes.
settings = {
    "png": [], "bmp": [], "pcx": [], "tga": [],
    "jpg": ["-quality", "90", "-sampling-factor", "1x1"],
    "tif": ["-compress", "LZW"],
}
goals = {"png": (0.3, 0.4), "jpg": (0.3, 0.4), "tif": (0.3, 0.4), "bmp": (0.3, 0.4),
         "pcx": (1.0, None), "tga": (1.0, None)}
cases = ("replace", "new")

def commands(ext):
    prefix = "BMP3:" if ext == "bmp" else ""
    return {
        "conv32": [conv32, "button.bmp", f"conv32.{ext}"],
        "gm": ["gm", "convert", "button.bmp", *settings[ext], f"{prefix}gm.{ext}"],
        "convert": ["convert", "button.bmp", *settings[ext], f"{prefix}im.{ext}"],
    }

def target(command):
    return command[-1].split(":")[-1]

def run(command):
    start = time.perf_counter()
    pid = os.posix_spawnp(command[0], command, os.environ)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"conv32-vs-gm: {' '.join(command)} failed")
    return elapsed

def spread(values):
    return min(values), statistics.median(values), max(values)

all_met = True
print(f"292 x 62 BMP, whole processes, {runs} interleaved rounds; ratio min / median / max")
for case in cases:
    for ext in goals:
        tools = commands(ext)
        ratios = {"gm": [], "convert": []}
        times = {tool: [] for tool in tools}
        for round_ in range(warmup + runs):
            took = {}
            for tool, command in tools.items():
                if case == "new" and os.path.exists(target(command)):
                    os.unlink(target(command))
                took[tool] = run(command)
            if round_ >= warmup:
                for tool in tools:
                    times[tool].append(took[tool])
                for reference in ratios:
                    ratios[reference].append(took["conv32"] / took[reference])
        line = (f"  {ext.upper()} {case:<7} conv32 {statistics.median(times['conv32']) * 1000:6.2f} ms  "
                f"gm {statistics.median(times['gm']) * 1000:6.2f} ms  "
                f"convert {statistics.median(times['convert']) * 1000:6.2f} ms")
        print(line)
        for reference, goal in zip(("gm", "convert"), goals[ext]):
            low, middle, high = spread(ratios[reference])
            verdict = ""
            if goal is not None:
                met = middle <= goal
                all_met &= met
                verdict = f"  goal <= {goal}: {'met' if met else 'NOT met'}"
            print(f"      vs {reference:<8} {low:.3f} / {middle:.3f} / {high:.3f}{verdict}")
print("every goal met" if all_met else "some goal NOT met")
PY
