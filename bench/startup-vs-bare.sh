#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up of the wizard against a bare Qt window of as many widgets, under
# Xvfb: the median time from starting the program to the first drawing in its
# window (seen from outside through the X server's DAMAGE events), and each
# program's peak resident memory, read when it exits after being closed right
# after that first paint. The two run in turn; each round's ratio (wizard
# over bare window) is taken, and min / median / max of those ratios given.
# Goals: first paint at most 1.1 times the bare window's; peak memory at
# most 1.1 times the bare window's (judged on the medians of the ratios).
# Usage: bench/startup-vs-bare.sh [build folder] [runs]   (default: build, 15)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-15}
app=$build/app/quorvelle
for tool in "$build/bench/firstPaint" "$build/bench/bareWindow" "$build/bench/widgetCount" "$app"; do
    [[ -x $tool ]] || { echo "missing $tool: build first" >&2; exit 2; }
done

# shellcheck source=private-xvfb.sh
source "$here/bench/private-xvfb.sh"

widgets=$(QT_QPA_PLATFORM=offscreen "$build/bench/widgetCount" 2>/dev/null)

# One warm-up run each (font and library caches), then alternating runs.
"$build/bench/firstPaint" Quorvelle "$app" >/dev/null
"$build/bench/firstPaint" Bare "$build/bench/bareWindow" "$widgets" >/dev/null
: >"$scratch/wizard" && : >"$scratch/bare"
for _ in $(seq "$runs"); do
    "$build/bench/firstPaint" Quorvelle "$app" >>"$scratch/wizard"
    "$build/bench/firstPaint" Bare "$build/bench/bareWindow" "$widgets" >>"$scratch/bare"
done

echo "widgets in each window:          $widgets"
echo "runs each:                       $runs"
paste -d' ' "$scratch/wizard" "$scratch/bare" | python3 -c '
import statistics, sys
rows = [list(map(float, line.split())) for line in sys.stdin if line.strip()]
def verdict(ratios):
    return "met" if statistics.median(ratios) <= 1.1 else "NOT met"
def spread(values):
    return f"{min(values):.2f} / {statistics.median(values):.2f} / {max(values):.2f}"
paint = [w / b for w, _, b, _ in rows]
memory = [wk / bk for _, wk, _, bk in rows]
print(f"start to first paint, ms:       quorvelle {spread([r[0] for r in rows])}, bare {spread([r[2] for r in rows])}")
print(f"  ratio min / median / max:     {spread(paint)}  goal <= 1.1: {verdict(paint)}")
print(f"peak RSS, MB:                   quorvelle {spread([r[1] / 1024 for r in rows])}, bare {spread([r[3] / 1024 for r in rows])}")
print(f"  ratio min / median / max:     {spread(memory)}  goal <= 1.1: {verdict(memory)}")
'
