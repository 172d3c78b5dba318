#!/usr/bin/env bash
# Whole-process time of conv32 against the image library's own command-line
# tool, `gm convert`, on the same 292 x 62 bitmap written as PNG: the median of
# RUNS runs each (default 40), and their ratio. Target: ratio at most 1.0.
# Usage: bench/conv32-vs-gm.sh [path/to/conv32]   (default: build/app/conv32)
# Needs hyperfine, gm (graphicsmagick) and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
conv32=$(realpath "${1:-$here/build/app/conv32}")
runs=${RUNS:-40}
for tool in hyperfine gm python3; do
    command -v "$tool" >/dev/null || { echo "conv32-vs-gm: $tool is missing" >&2; exit 1; }
done
[[ -x $conv32 ]] || { echo "conv32-vs-gm: no converter at $conv32" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# A button-sized picture with some detail, as the wizard's temporary bitmap
# would be: 24-bit, uncompressed.
gm convert -size 292x62 gradient:'#3060c0-#f0d080' -fill black -draw 'rectangle 20,20 120,40' \
    -draw 'circle 200,31 215,40' BMP3:button.bmp

hyperfine --shell=none --warmup 5 --runs "$runs" --export-json timing.json \
    --command-name conv32 "$conv32 button.bmp conv32.png" \
    --command-name "gm convert" "gm convert button.bmp gm.png" >&2

python3 - timing.json <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
conv, gm = results["conv32"], results["gm convert"]
for name, r in (("conv32", conv), ("gm convert", gm)):
    print(f"{name:<11} median {r['median'] * 1000:6.2f} ms  (mean {r['mean'] * 1000:.2f} ms, "
          f"{len(r['times'])} runs)")
ratio = conv["median"] / gm["median"]
print(f"ratio conv32 / gm convert (medians): {ratio:.3f}  target <= 1.0: {'met' if ratio <= 1.0 else 'NOT met'}")
PY
