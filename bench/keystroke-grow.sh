#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# A keystroke in "grow" mode, measured from outside: under Xvfb the real
# wizard is given fit "grow" through its "Size and Color..." dialog, the
# first caption line gets the keyboard focus, and keystrokeLatency types
# letters into it through the X server, timing each from the key to the
# server's report of drawing in the preview frame. Each letter widens the
# button; the preview is checked to have widened over the run.
# Goal: preview updated within one 16 ms frame (the longest keystroke).
# Usage: bench/keystroke-grow.sh [build folder] [keys]   (default: build, 30)
# SET="Quorvelle Texture Styles" measures on that set's first style instead
# of the library's first.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
keys=${2:-30}
app=$build/app/quorvelle
for tool in "$build/bench/keystrokeLatency" "$app" /usr/bin/xdotool /usr/bin/import /usr/bin/python3; do
    [[ -x $tool ]] || { echo "missing $tool: build (and scripts/setup --with-test-tools) first" >&2; exit 2; }
done

# shellcheck source=private-xvfb.sh
source "$here/bench/private-xvfb.sh"

# The window's layout, in pixels from its top left corner.
next=(270 312)
set_field=(158 154)
look_button=(181 266)
caption_line=(158 193)
preview_frame=(4 340 309 81)

start_wizard_on_style "$app" "${next[@]}"
if [[ -n ${SET:-} ]]; then
    # Picked from the set list's drop-down, found there by its name.
    xdotool mousemove --window "$window" "${set_field[@]}" click 1 key alt+Down
    sleep 0.3
    xdotool type --delay 20 "$SET"
    xdotool key Return
    sleep 0.5
fi
xdotool mousemove --window "$window" "${look_button[@]}" click 1
await_window '^Size and Color$' >/dev/null
sleep 0.3
xdotool key alt+f Down Return # Fit: the entry after "None", "Grow"; OK
sleep 0.3
xdotool mousemove --window "$window" "${next[@]}" click 1 # Style -> Caption
sleep 0.3
xdotool mousemove --window "$window" "${caption_line[@]}" click 1 key End
sleep 0.3

shot() {
    import -window "$window" -crop "${preview_frame[2]}x${preview_frame[3]}+${preview_frame[0]}+${preview_frame[1]}" \
        +repage "$scratch/$1.png"
}
# The button's width in the preview: the columns that differ from the
# frame's own colour, left of the button.
button_width() {
    /usr/bin/python3 - "$scratch/$1.png" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
w, h = image.size
ground = image.getpixel((6, h // 2))
columns = [x for x in range(4, w - 4) if any(image.getpixel((x, y)) != ground for y in range(20, h - 6))]
print(columns[-1] - columns[0] + 1 if columns else 0)
PY
}

shot before
read -r median p95 longest typed < <("$build/bench/keystrokeLatency" Quorvelle "${preview_frame[@]}" "$keys")
shot after
wide_before=$(button_width before)
wide_after=$(button_width after)

echo "style set: ${SET:-the first of the library}; fit: grow"
echo "button width in the preview: $wide_before px before, $wide_after px after $typed keys"
echo "keystroke to preview drawn: median $median ms, 95th percentile $p95 ms, longest $longest ms"
if ((wide_after <= wide_before)); then
    echo "the button did not widen: not in grow mode, nothing measured" >&2
    exit 1
fi
echo "goal: a keystroke in grow mode (the button widens): preview updated within one 16 ms frame"
if awk -v longest="$longest" 'BEGIN { exit !(longest <= 16) }'; then
    echo "met (longest $longest ms <= 16 ms)"
else
    echo "NOT met (longest $longest ms > 16 ms)"
fi
