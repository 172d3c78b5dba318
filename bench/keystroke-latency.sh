#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Keystroke to preview at the wizard's defaults, measured from outside: under
# an X server of its own the real wizard is clicked to its first caption line,
# and keystrokeLatency types letters there through the X server, timing each
# from the key to the server's report of drawing in the preview frame.
# ROUNDS fresh wizards, KEYS letters each; each round's median and longest.
# Goals: median <= 2 ms (the median of the rounds' medians), longest <= 5 ms
# (the longest of all keystrokes), at ordinary load.
# Usage: bench/keystroke-latency.sh [build folder]   (ROUNDS=3, KEYS=40)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
rounds=${ROUNDS:-3}
keys=${KEYS:-40}
app=$build/app/quorvelle
for tool in "$build/bench/keystrokeLatency" "$app" /usr/bin/xdotool /usr/bin/python3; do
    [[ -x $tool ]] || { echo "missing $tool: build (and scripts/setup --with-test-tools) first" >&2; exit 2; }
done

# shellcheck source=private-xvfb.sh
source "$here/bench/private-xvfb.sh"

# The window's layout, in pixels from its top left corner (as keystroke-grow.sh).
next=(270 312)
caption_line=(158 193)
preview_frame=(4 340 309 81)

: >"$scratch/rounds"
for _ in $(seq "$rounds"); do
    start_wizard_on_style "$app" "${next[@]}"
    xdotool mousemove --window "$window" "${next[@]}" click 1 # Style -> Caption
    sleep 0.3
    xdotool mousemove --window "$window" "${caption_line[@]}" click 1 key End
    sleep 0.3
    read -r median p95 longest typed < <("$build/bench/keystrokeLatency" Quorvelle "${preview_frame[@]}" "$keys")
    echo "round: $typed keys, median $median ms, 95th percentile $p95 ms, longest $longest ms"
    echo "$median $longest" >>"$scratch/rounds"
    kill "$wizard" && wait "$wizard" 2>/dev/null || true
    wizard=
done

/usr/bin/python3 - "$scratch/rounds" <<'PY'
import statistics, sys
rounds = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
median = statistics.median(m for m, _ in rounds)
longest = max(l for _, l in rounds)
verdict = lambda ok: "met" if ok else "NOT met"
print(f"rounds' medians min / median / max: {min(m for m, _ in rounds):.2f} / {median:.2f} / "
      f"{max(m for m, _ in rounds):.2f} ms")
print(f"goal median <= 2 ms: {median:.2f} ms  {verdict(median <= 2)}")
print(f"goal longest <= 5 ms: {longest:.2f} ms  {verdict(longest <= 5)}")
PY
