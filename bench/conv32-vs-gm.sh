#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Whole-process time of conv32 against the image library's own command-line
# tool, `gm convert`, writing the same 292 x 62 bitmap as PNG: the median of
# RUNS runs each (default 60), and their ratio. Target: ratio at most 1.0.
#
# The two run in turn (conv32, gm, conv32, gm, ...), so that a machine busy
# with other work slows both alike; five warm-up rounds are not counted. Two
# cases: the target exists and is replaced, and the target is new (removed
# before each run, outside the timing).
#
# Usage: bench/conv32-vs-gm.sh [path/to/conv32]   (default: build/app/conv32)
# Needs gm (graphicsmagick) and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
conv32=$(realpath "${1:-$here/build/app/conv32}")
runs=${RUNS:-60}
for tool in gm python3; do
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
tools = {
    "conv32": [conv32, "button.bmp", "conv32.png"],
    "gm convert": ["gm", "convert", "button.bmp", "gm.png"],
}
cases = ("replace", "new")
times = {(tool, case): [] for tool in tools for case in cases}

def run(command):
    start = time.perf_counter()
    pid = os.posix_spawnp(command[0], command, os.environ)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"conv32-vs-gm: {' '.join(command)} failed")
    return elapsed

for round_ in range(warmup + runs):
    for case in cases:
        for tool, command in tools.items():
            if case == "new" and os.path.exists(command[-1]):
                os.unlink(command[-1])
            elapsed = run(command)
            if round_ >= warmup:
                times[(tool, case)].append(elapsed)

print(f"292 x 62 BMP to PNG, whole process, median of {runs} runs each, interleaved")
for case in cases:
    medians = {tool: statistics.median(times[(tool, case)]) for tool in tools}
    ratio = medians["conv32"] / medians["gm convert"]
    print(f"  target {case:<7}  conv32 {medians['conv32'] * 1000:6.2f} ms   "
          f"gm convert {medians['gm convert'] * 1000:6.2f} ms   ratio {ratio:.3f}  "
          f"({'met' if ratio <= 1.0 else 'NOT met'}: target <= 1.0)")
PY
