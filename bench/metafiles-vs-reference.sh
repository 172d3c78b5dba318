#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Our metafile load against the reference renderers on the same files:
# ImageMagick for WMF (Inkscape for a WMF it cannot read), Inkscape for EMF,
# each as a whole command drawing a PNG, which is how they are used; per file
# the median of RUNS runs (default 5), and the ratio ours / theirs. Ours is
# bench_picture_load's median per file with the helper kept ready, as the
# window loads pictures (so theirs includes a process start, ours does not).
# A reference that fails on a file shows "-". Target: ratio well under 1.
#
# Usage: bench/metafiles-vs-reference.sh [build folder]   (default: build)
# Needs /usr/bin/convert (ImageMagick), inkscape and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$here/build}")
pictures=${QUORVELLE_TESTDATA:-$here/tests/data/pictures}
runs=${RUNS:-5}
for tool in /usr/bin/convert inkscape python3; do
    command -v "$tool" >/dev/null || { echo "metafiles-vs-reference: $tool is missing" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/bench/bench_picture_load" --tsv "$pictures" 11 | grep -E '^(wmf|emf)/' >"$scratch/ours.tsv"

# Median wall time of one command, in ms; "-" when it fails.
median_ms() {
    python3 - "$runs" "$@" <<'PY'
import statistics, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
times = []
for _ in range(runs):
    start = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    times.append((time.perf_counter() - start) * 1000)
    if done.returncode != 0:
        print("-")
        sys.exit(0)
print(f"{statistics.median(times):.1f}")
PY
}

printf '%-34s %10s %10s %10s %8s\n' file ours_ms reference ref_ms ratio
while IFS=$'\t' read -r file ours; do
    case $file in
    wmf/*)
        reference=ImageMagick
        theirs=$(median_ms /usr/bin/convert -density 96 "$pictures/$file" -background white -flatten "$scratch/out.png")
        if [[ $theirs == - ]]; then # a file ImageMagick cannot read: Inkscape, as the quality test does
            reference=Inkscape
            cp "$pictures/$file" "$scratch/in.wmf"
            theirs=$(median_ms inkscape --export-type=png "--export-filename=$scratch/out.png" "$scratch/in.wmf")
        fi
        ;;
    emf/*)
        reference=Inkscape
        cp "$pictures/$file" "$scratch/in.emf"
        theirs=$(median_ms inkscape --export-type=png "--export-filename=$scratch/out.png" "$scratch/in.emf")
        ;;
    esac
    ratio=-
    if [[ $theirs != - ]]; then
        ratio=$(python3 -c "print(f'{$ours / $theirs:.3f}')")
    fi
    printf '%-34s %10.2f %10s %10s %8s\n' "$file" "$ours" "$reference" "$theirs" "$ratio"
done <"$scratch/ours.tsv" | tee "$scratch/table.txt"

python3 - "$scratch/table.txt" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
for name in ("ImageMagick", "Inkscape"):
    ratios = [float(r[4]) for r in rows if r[2] == name and r[4] != "-"]
    if ratios:
        print(f"{name}: median ratio {statistics.median(ratios):.3f} over {len(ratios)} files, largest {max(ratios):.3f}")
PY
