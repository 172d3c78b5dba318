#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# What an icon adds to a button of a batch: the same batch of ROWS buttons
# (default 2000, PNG at 1x, a library style, two caption lines) written by
# whole quorvelle-render runs without an icon and with one on every row (the
# theme's icons, full colour and symbolic, before, after and above, in turn),
# rounds of both in turn REPEAT times (default 5). Compares the medians of the
# wall times, one job (--jobs 1, so that the cost is not hidden among cores)
# and, beside it, all cores.
#
# Goal: an icon adds at most 0.2 ms a button (one job).
#
# Usage: bench/batch-icon-cost.sh [path/to/quorvelle-render]
#        (default: build/app/quorvelle-render; ROWS=2000, REPEAT=5)
# Needs python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
render=$(realpath "${1:-$here/build/app/quorvelle-render}")
[[ -x $render ]] || { echo "batch-icon-cost: no quorvelle-render at $render" >&2; exit 1; }
command -v python3 >/dev/null || { echo "batch-icon-cost: python3 is missing" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

python3 - "$render" "${ROWS:-2000}" "${REPEAT:-5}" <<'PY'
import os, shutil, statistics, subprocess, sys, time

render, rows, repeat = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
icons = ("document-save", "go-next-symbolic", "edit-delete", "mail-send", "go-home-symbolic")
positions = ("before", "after", "above")
with open("plain.csv", "w") as plain, open("icons.csv", "w") as iconed:
    plain.write("name,line1,line2\n")
    iconed.write("name,line1,line2,icon,icon-position\n")
    for row in range(rows):
        plain.write(f"b{row},Button {row},line {row % 7}\n")
        iconed.write(f"b{row},Button {row},line {row % 7},{icons[row % len(icons)]},"
                     f"{positions[row % len(positions)]}\n")

def run(batch, jobs):
    shutil.rmtree("out", ignore_errors=True)
    command = [render, "--batch", batch, "--out-dir", "out", "--set", "Flat Modern", "--style", "Ocean",
               "--color", "white"] + (["--jobs", jobs] if jobs else [])
    start = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"batch-icon-cost: {' '.join(command)} failed: {done.stderr.decode()}")
    if len(os.listdir("out")) != rows:
        sys.exit("batch-icon-cost: not every button was written")
    return elapsed

goal_ms = 0.2
met = True
print(f"quorvelle-render --batch, {rows} buttons, whole runs, {repeat} rounds in turn; medians")
for jobs, label in (("1", "one job"), ("", "all cores")):
    times = {"plain.csv": [], "icons.csv": []}
    for _ in range(repeat):
        for batch in times:
            times[batch].append(run(batch, jobs))
    plain = statistics.median(times["plain.csv"])
    iconed = statistics.median(times["icons.csv"])
    per_button = (iconed - plain) / rows * 1000
    print(f"  {label:9}: without an icon {plain:.3f} s, with one {iconed:.3f} s: "
          f"{per_button:+.3f} ms a button")
    if jobs == "1":
        met = per_button <= goal_ms
        print(f"goal: an icon adds at most {goal_ms} ms a button (one job): "
              f"{per_button:.3f} ms, {'met' if met else 'NOT met'}")
PY
