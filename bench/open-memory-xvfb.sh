#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The wizard's memory over many opens, seen from outside as a user makes
# them: under Xvfb, the real program's Open button is clicked, the picture's
# path typed into the file dialog and Return pressed, and the "too large" box
# answered with Return, round and round over every file under the folders
# given (the test pictures by default, damaged and refused ones included)
# and a few large pictures made here. The wizard's resident memory, and its
# metafile helper's, are read when the 26th dialog is up and when the one
# after the last open is, that is after 25 opens and after all of them.
# Goal: after 300 opens within 10 % of after 25.
# Usage: bench/open-memory-xvfb.sh [build folder] [opens] [folder...]   (default: build, 300, tests/data/pictures)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
opens=${2:-300}
shift $(($# < 2 ? $# : 2))
folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=("$here/tests/data/pictures")
app=$build/app/quorvelle
for tool in "$app" /usr/bin/xdotool /usr/bin/python3; do
    [[ -x $tool ]] || { echo "missing $tool: build (and scripts/setup --with-test-tools) first" >&2; exit 2; }
done
((opens >= 26)) || { echo "at least 26 opens, to compare with after 25" >&2; exit 2; }

# shellcheck source=private-xvfb.sh
source "$here/bench/private-xvfb.sh"

# Large pictures: one too large to be shown at all and some shown first and
# then replaced by the fallback style.
/usr/bin/python3 - "$scratch" <<'EOF'
import sys
from PIL import Image
folder = sys.argv[1]
Image.linear_gradient("L").resize((4000, 3000)).convert("RGB").save(f"{folder}/large-4000x3000.jpg", quality=85)
Image.linear_gradient("L").resize((1500, 900)).convert("RGB").save(f"{folder}/large-1500x900.bmp")
Image.radial_gradient("L").resize((17000, 40)).convert("RGB").save(f"{folder}/wider-than-any.jpg", quality=85)
EOF
mapfile -t pictures < <(find "${folders[@]}" -type f | sort; ls "$scratch"/*.jpg "$scratch"/*.bmp)

kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The program's windows titled as the main one: the main window, and the
# message box when one is up.
windows() { visible '^Quorvelle$' | wc -l; }

# Clicks Open until its dialog is up, answering any message box on the way.
open_dialog() {
    for _ in $(seq 40); do
        if (($(windows) >= 2)); then
            boxes=$((boxes + 1))
            xdotool key Return
            sleep 0.1
            continue
        fi
        xdotool mousemove --window "$window" 266 266 click 1 # "Open"
        for _ in $(seq 40); do
            [[ -n $(visible '^Open Button Style$') ]] && return 0
            (($(windows) >= 2)) && break
            sleep 0.05
        done
    done
    echo "the Open dialog did not come up" >&2
    return 1
}

helper_kb() {
    local child
    child=$(pgrep -P "$wizard" -x quorvelle-metaf || true)
    [[ -n $child ]] && kb "$child" VmRSS || echo 0
}

boxes=0
"$app" >/dev/null 2>&1 &
wizard=$!
for _ in $(seq 200); do
    window=$(visible '^Quorvelle$' | head -1)
    [[ -n $window ]] && break
    sleep 0.05
done
[[ -n $window ]] || { echo "no wizard window" >&2; exit 1; }
sleep 0.5
xdotool mousemove --window "$window" 270 312 click 1 # "Start"
sleep 0.3

for ((open = 1; open <= opens + 1; ++open)); do
    open_dialog
    if ((open == 26)); then
        at25=$(kb "$wizard" VmRSS) helper25=$(helper_kb)
    fi
    if (((open - 1) % 25 == 0)); then
        echo "after $((open - 1)) opens: wizard $(kb "$wizard" VmRSS) kB, helper $(helper_kb) kB" >&2
    fi
    ((open == opens + 1)) && break
    path=${pictures[(open - 1) % ${#pictures[@]}]}
    sleep 0.1
    xdotool key ctrl+a
    xdotool type --delay 0 "$path"
    xdotool key Return
    for _ in $(seq 100); do
        [[ -z $(visible '^Open Button Style$') ]] && break
        sleep 0.05
    done
done
last=$(kb "$wizard" VmRSS) helper_last=$(helper_kb)
xdotool key Escape
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
growth=$(awk -v a="$at25" -v b="$last" 'BEGIN { printf "%+.1f", (b - a) / a * 100 }')
echo "$opens opens of ${#pictures[@]} files through the real dialog, $boxes message boxes answered"
echo "wizard resident after 25 opens: $(mb "$at25") MB, after $opens: $(mb "$last") MB ($growth %)"
echo "metafile helper resident after 25: $(mb "$helper25") MB, after $opens: $(mb "$helper_last") MB"
met=$(awk -v g="$growth" 'BEGIN { print (g <= 10 ? "met" : "NOT met") }')
echo "goal: after $opens within 10 % of after 25: $met"
