#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The same batch of 1000 buttons written by quorvelle-render as SVG and as
# PNG, whole process against whole process: one caption line of its own a
# row, first all on "Flat Modern/Midnight", then every library style in turn
# (whose metal and textures embed their surface as PNG). Both on one thread
# (--jobs 1), pinned to the same CPU, the two formats in turn; the median of
# REPEAT runs of each, their least and greatest in brackets.
# Target: the SVG batch in at most 1/2 of the PNG batch's time.
#
# Usage: bench/batch-svg-vs-png.sh [path/to/quorvelle-render]
#        (default: build/app/quorvelle-render; REPEAT=5, ROWS=1000)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
render=$(realpath "${1:-$here/build/app/quorvelle-render}")
rows=${ROWS:-1000}
repeat=${REPEAT:-5}
[[ -x $render ]] || { echo "batch-svg-vs-png: no quorvelle-render at $render" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

words=("Home" "Products" "Download the report" "About us" "Contact and support" "Blog" "Pricing" "Sign in")
{
    echo "name,line1"
    for ((row = 0; row < rows; row++)); do
        printf 'button%05d,%s %d\n' "$row" "${words[row % ${#words[@]}]}" "$row"
    done
} >flat.csv
mapfile -t styles < <("$render" list)
{
    echo "name,line1,set,style"
    for ((row = 0; row < rows; row++)); do
        entry=${styles[row % ${#styles[@]}]}
        printf 'button%05d,%s %d,"%s","%s"\n' "$row" "${words[row % ${#words[@]}]}" "$row" "${entry%%/*}" "${entry#*/}"
    done
} >mixed.csv

cpu=$(($(nproc) - 1))
elapsed() { # the wall time of one run of the command, in seconds
    rm -rf out
    local start end
    start=$(date +%s.%N)
    taskset -c "$cpu" "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
spread() { printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | xargs printf '%.3f-%.3f'; }

met=true
for batch in flat mixed; do
    flags=(--batch "$batch.csv" --out-dir out --jobs 1 --set "Flat Modern" --style Midnight --color white)
    # In turn, so that a change in the machine's load falls on both alike.
    pngs=() svgs=()
    for ((run = 0; run < repeat; run++)); do
        pngs+=("$(elapsed "$render" "${flags[@]}" --format png)")
        svgs+=("$(elapsed "$render" "${flags[@]}" --format svg)")
    done
    files=$(find out -name '*.svg' | wc -l)
    [[ $files -eq $rows ]] || { echo "batch-svg-vs-png: $files SVG files written, not $rows" >&2; exit 1; }
    png=$(median "${pngs[@]}")
    svg=$(median "${svgs[@]}")
    ratio=$(echo "$svg / $png" | bc -l)
    verdict=met
    if (($(echo "$ratio > 0.5" | bc -l))); then
        verdict="NOT met"
        met=false
    fi
    printf '%-6s %d buttons: SVG %.3f s (%s), PNG %.3f s (%s): SVG in %.3f of the PNG time; goal <= 0.50: %s\n' \
        "$batch" "$rows" "$svg" "$(spread "${svgs[@]}")" "$png" "$(spread "${pngs[@]}")" "$ratio" "$verdict"
done
$met
