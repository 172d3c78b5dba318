#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up of the wizard against a bare Qt window of as many widgets, under
# Xvfb: the median time from starting the program to the first drawing in its
# window (seen from outside through the X server's DAMAGE events), and each
# program's peak resident memory, read when it exits after being closed right
# after that first paint.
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

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wizard_ms=$(cut -d' ' -f1 "$scratch/wizard" | median)
bare_ms=$(cut -d' ' -f1 "$scratch/bare" | median)
wizard_kb=$(cut -d' ' -f2 "$scratch/wizard" | median)
bare_kb=$(cut -d' ' -f2 "$scratch/bare" | median)

echo "widgets in each window:          $widgets"
echo "runs each:                       $runs"
awk -v w="$wizard_ms" -v b="$bare_ms" -v wk="$wizard_kb" -v bk="$bare_kb" 'BEGIN {
    printf "start to first paint, median:   quorvelle %.1f ms, bare %.1f ms, ratio %.2f (target <= 1.3)\n", w, b, w / b
    printf "peak RSS, median:               quorvelle %.1f MB, bare %.1f MB (target <= 70 MB)\n", wk / 1024, bk / 1024
}'
