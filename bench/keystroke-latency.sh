#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Keystroke to preview, measured from outside: under an X server of its own
# the real wizard is clicked to its first caption line, and keyLatency types
# letters there one at a time, timing each from the key to the first damage
# the server reports inside the preview. ROUNDS fresh wizards, each typed
# KEYS letters; every keystroke's delay counts.
# Goals: median <= 2 ms, longest <= 5 ms (at ordinary load).
# Usage: bench/keystroke-latency.sh [build folder]   (ROUNDS=3, KEYS=40)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
rounds=${ROUNDS:-3}
keys=${KEYS:-40}
app=$build/app/quorvelle
for tool in "$build/bench/keyLatency" "$app" /usr/bin/xdotool; do
    [[ -x $tool ]] || { echo "missing $tool: build (and scripts/setup --with-test-tools) first" >&2; exit 2; }
done

# shellcheck source=private-xvfb.sh
source "$here/bench/private-xvfb.sh"

for round in $(seq "$rounds"); do
    "$app" >/dev/null 2>&1 &
    wizard=$!
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^Quorvelle$' >/dev/null 2>&1 && break
        sleep 0.05
    done
    sleep 0.5 # the first paint and the start-up's idle work are over
    "$build/bench/keyLatency" "$build/app" Quorvelle "$keys" >"$scratch/round-$round"
    grep -v '^delays' "$scratch/round-$round" | head -1
    kill "$wizard" && wait "$wizard" 2>/dev/null || true
    wizard=
done

cat "$scratch"/round-* | python3 -c "$(cat <<'PY'
import statistics, sys
delays = [float(v) for line in sys.stdin if line.startswith("delays") for v in line.split()[1:]]
median, longest = statistics.median(delays), max(delays)
verdict = lambda ok: "met" if ok else "NOT met"
print(f"all {len(delays)} keystrokes: min / median / max {min(delays):.2f} / {median:.2f} / {longest:.2f} ms")
print(f"goal median <= 2 ms: {median:.2f} ms  {verdict(median <= 2)}")
print(f"goal max <= 5 ms: {longest:.2f} ms  {verdict(longest <= 5)}")
PY
)"
