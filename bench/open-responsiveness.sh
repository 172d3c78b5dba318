#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# How the wizard's window answers while a large picture opens, seen from
# outside as a window manager sees it: under Xvfb, the real program's Open
# dialog is given each picture of make-open-inputs.py, and pingWatch pings the
# main window from the moment the dialog is answered. Each picture is opened
# by a fresh program, whose peak resident memory is read when the open is over.
# Targets: longest wait for an answer <= 100 ms; peak memory of an open at
# most the decoded picture + 64 MB over the memory before it.
# Usage: bench/open-responsiveness.sh [build folder] [seconds to watch]   (default: build, 5)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
watch=${2:-5}
app=$build/app/quorvelle
for tool in "$build/bench/pingWatch" "$app" /usr/bin/xdotool /usr/bin/python3; do
    [[ -x $tool ]] || { echo "missing $tool: build (and scripts/setup --with-test-tools) first" >&2; exit 2; }
done

# shellcheck source=private-xvfb.sh
source "$here/bench/private-xvfb.sh"

echo "making the pictures..." >&2
/usr/bin/python3 "$here/bench/make-open-inputs.py" "$scratch"

kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$wizard/status"; }

# Decoded size in MB at 4 bytes a pixel (the size the picture has as shown).
decoded_mb() {
    case $1 in
    *.jpg) /usr/bin/python3 -c 'import sys; from PIL import Image; w, h = Image.open(sys.argv[1]).size; print(f"{w * h * 4 / 2**20:.1f}")' "$1" ;;
    *) echo "-" ;;
    esac
}

printf '%-11s %9s %13s %12s %11s %11s %14s  %s\n' picture "file MB" "decoded MB" "longest ms" "median ms" "RSS before" "peak - before" "opened"
for picture in noise.jpg smooth.jpg large.wmf; do
    path=$scratch/$picture
    "$app" >/dev/null 2>&1 &
    wizard=$!
    window=$(await_window '^Quorvelle$')
    sleep 0.5
    xdotool mousemove --window "$window" 270 312 click 1 # "Start"
    sleep 0.3
    xdotool mousemove --window "$window" 266 266 click 1 # "Open"
    await_window '^Open Button Style$' >/dev/null
    sleep 0.3
    xdotool type --delay 0 "$path"
    before=$(kb VmRSS)
    "$build/bench/pingWatch" Quorvelle "$watch" >"$scratch/ping" &
    watcher=$!
    sleep 0.1
    xdotool key Return
    wait "$watcher"
    peak=$(kb VmHWM)
    # Each picture is too large for the preview: the open is over once the
    # message says so, a second window of the program's title.
    shown=$(xdotool search --onlyvisible --name '^Quorvelle$' 2>/dev/null | wc -l)
    done_in_time=$([[ $shown -ge 2 ]] && echo yes || echo "NO (watch longer)")
    read -r longest median _ <"$scratch/ping"
    printf '%-11s %9.1f %13s %12s %11s %11.1f %14.1f  %s\n' "$picture" "$(stat -c %s "$path" | awk '{ print $1 / 2^20 }')" \
        "$(decoded_mb "$path")" "$longest" "$median" "$(awk -v k="$before" 'BEGIN { print k / 1024 }')" \
        "$(awk -v p="$peak" -v b="$before" 'BEGIN { print (p - b) / 1024 }')" "$done_in_time"
    kill "$wizard" && wait "$wizard" 2>/dev/null || true
    wizard=
done
echo "targets: longest wait <= 100 ms; peak - before <= decoded + 64 MB"
