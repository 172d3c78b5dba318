#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# quorvelle-render with --fit grow and a tint per row against ImageMagick,
# side by side in one run: 1000 buttons from a CSV to PNG on "Aqua Gel/Blue",
# each with one caption line of its own length and one of eight tints, the
# style drawn by its painter at the width the caption asks; against a shell
# loop of /usr/bin/convert making the same kind of button from the style's
# picture (resized to a width from the caption's length, colourised with the
# tint, the line annotated), one process per button.
#
# Measured, wall time, both pinned to the idlest CPU: quorvelle-render on one
# thread (median of REPEAT runs) and the ImageMagick loop (one run).
# Target: quorvelle-render at most 1/20 of the loop's time.
#
# Usage: bench/batch-styles-vs-imagemagick.sh [path/to/quorvelle-render]
#        (default: build/app/quorvelle-render; REPEAT=5, ROWS=1000)
# Needs /usr/bin/convert (imagemagick), fc-match and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
render=$(realpath "${1:-$here/build/app/quorvelle-render}")
rows=${ROWS:-1000}
repeat=${REPEAT:-5}
convert=/usr/bin/convert
[[ -x $render ]] || { echo "batch-styles-vs-imagemagick: no quorvelle-render at $render" >&2; exit 1; }
[[ -x $convert ]] || { echo "batch-styles-vs-imagemagick: $convert is missing (imagemagick)" >&2; exit 1; }
for tool in fc-match python3; do
    command -v "$tool" >/dev/null || { echo "batch-styles-vs-imagemagick: $tool is missing" >&2; exit 1; }
done

style="$(dirname "$render")/Template/Aqua Gel/Blue"
[[ -f $style ]] || { echo "batch-styles-vs-imagemagick: no style at $style" >&2; exit 1; }
font=$(fc-match -f '%{file}' 'Arial:bold')

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# The same rows for both: name, caption, tint, and for the loop the width
# the caption asks (about 6 pixels a character plus the padding).
python3 - "$rows" <<'PY'
import sys
rows = int(sys.argv[1])
tints = ["#2060c0", "#c02040", "#20a050", "#f0a020", "#6040c0", "#808080", "#102030", "#e0e4e8"]
words = ["Home", "Products", "Download the report", "About us", "Contact and support", "Blog",
         "Pricing and plans", "Sign in"]
with open("rows.csv", "w") as csv, open("rows.txt", "w") as loop:
    csv.write("name,line1,tint\n")
    for row in range(rows):
        caption = f"{words[row % len(words)]} {row}"
        tint = tints[row % len(tints)]
        csv.write(f"button{row:05d},{caption},{tint}\n")
        loop.write(f"button{row:05d}\t{caption}\t{tint}\t{max(140, len(caption) * 6 + 26)}\n")
PY

cat >im-loop.sh <<SH
#!/usr/bin/env bash
set -eu
mkdir -p im
while IFS=\$'\t' read -r name caption tint width; do
    "$convert" "$style" -resize "\${width}x36!" -fill "\$tint" -colorize 45 -font "$font" -density 96 \\
        -pointsize 8.25 -fill black -gravity center -annotate +0+0 "\$caption" "im/\$name.png"
done < rows.txt
SH
chmod +x im-loop.sh

python3 - "$render" "$rows" "$repeat" <<'PY'
import os, shutil, statistics, subprocess, sys, time

render, rows, repeat = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

def measure(command, on_cpus, out_dir):
    shutil.rmtree(out_dir, ignore_errors=True)
    os.mkdir(out_dir)
    start = time.perf_counter()
    process = subprocess.Popen(command, preexec_fn=lambda: os.sched_setaffinity(0, on_cpus),
                               stdout=subprocess.DEVNULL)
    _, status, _ = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"batch-styles-vs-imagemagick: {' '.join(command)} failed")
    return elapsed

def idlest():
    def idle_times():
        times = {}
        with open("/proc/stat") as stat:
            for line in stat:
                fields = line.split()
                if fields[0].startswith("cpu") and fields[0] != "cpu":
                    times[int(fields[0][3:])] = int(fields[4]) + int(fields[5])
        return times
    before = idle_times()
    time.sleep(0.5)
    after = idle_times()
    cpus = [cpu for cpu in sorted(os.sched_getaffinity(0)) if cpu in after]
    return {max(cpus, key=lambda cpu: after[cpu] - before[cpu])}

cpu = idlest()
command = [render, "--batch", "rows.csv", "--out-dir", "out", "--set", "Aqua Gel", "--style", "Blue",
           "--fit", "grow", "--jobs", "1"]
measure(command, cpu, "out")  # warm the caches
single = statistics.median(measure(command, cpu, "out") for _ in range(repeat))
if len(os.listdir("out")) != rows:
    sys.exit("batch-styles-vs-imagemagick: quorvelle-render did not write every button")
imagemagick = measure(["./im-loop.sh"], cpu, "im")
if len(os.listdir("im")) != rows:
    sys.exit("batch-styles-vs-imagemagick: the ImageMagick loop did not write every button")
print(f"{rows} buttons, --fit grow and eight tints on Aqua Gel/Blue, PNG, one CPU")
print(f"  quorvelle-render, 1 thread:  {single:8.3f} s  ({single / rows * 1000:.3f} ms a button, median of {repeat})")
print(f"  ImageMagick convert loop:    {imagemagick:8.3f} s  ({imagemagick / rows * 1000:.2f} ms a button)")
met = single * 20 <= imagemagick
print(f"target time <= 1/20 of ImageMagick's: 1/{imagemagick / single:.1f}  {'met' if met else 'NOT met'}")
PY
