#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# quorvelle-render against ImageMagick, side by side in one run: 1000 buttons
# from a CSV to PNG, three caption lines each on the library style
# "Aqua Gel/Blue", against a shell loop of /usr/bin/convert composing the same
# kind of button (the style's picture plus three annotated lines, placed by
# gravity and offsets) one process per button.
#
# Measured, wall time, each program pinned to its CPUs, every process waited
# for without polling:
#   - quorvelle-render, one thread on one CPU, and the ImageMagick loop on
#     the same CPU, in turn, REPEAT rounds, replacing the files of the round
#     before (a first round writes them new); the ratio of each round;
#   - one button: quorvelle-render against one convert of the same button,
#     in turn, 10 x REPEAT rounds, replacing the file;
#   - quorvelle-render, 4 threads on 4 CPUs (median of REPEAT runs), and
#     1 and 4 threads on 10000 rows for the throughput once started;
#   - peak resident memory of quorvelle-render for 100 and for 10000 rows;
#   - beside the one-button rounds, build/bench/qtTextFloor (Qt's GUI library,
#     the offscreen platform and the caption font through fontconfig, nothing
#     drawn): the floor under any button drawn with Qt's text engine, shown
#     as a share of ImageMagick's time, not judged.
# The CPUs are the idlest of the moment: on a machine shared with other work
# the figures still vary from run to run, so compare runs side by side.
# Goals: the batch at most 1/30 of the loop's time, replacing existing files;
# one button at most 0.8 of ImageMagick's time for the same button (both
# judged on the median of the rounds' ratios, min / median / max shown); at
# most 1 ms per button on one CPU; 4 threads at least 3 times one thread's
# throughput (on 10000 rows, the 1000-row figure beside it); peak memory
# that does not grow with the number of rows.
#
# Usage: bench/batch-vs-imagemagick.sh [path/to/quorvelle-render]
#        (default: build/app/quorvelle-render; REPEAT=5, ROWS=1000)
# Needs /usr/bin/convert (imagemagick), fc-match and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
render=$(realpath "${1:-$here/build/app/quorvelle-render}")
rows=${ROWS:-1000}
repeat=${REPEAT:-5}
convert=/usr/bin/convert
[[ -x $render ]] || { echo "batch-vs-imagemagick: no quorvelle-render at $render" >&2; exit 1; }
[[ -x $convert ]] || { echo "batch-vs-imagemagick: $convert is missing (imagemagick)" >&2; exit 1; }
for tool in fc-match python3; do
    command -v "$tool" >/dev/null || { echo "batch-vs-imagemagick: $tool is missing" >&2; exit 1; }
done

style="$(dirname "$render")/Template/Aqua Gel/Blue"
[[ -f $style ]] || { echo "batch-vs-imagemagick: no style at $style" >&2; exit 1; }
font=$(fc-match -f '%{file}' 'Arial:bold')

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

make_csv() { # rows file
    python3 - "$1" "$2" <<'PY'
import sys
rows, path = int(sys.argv[1]), sys.argv[2]
with open(path, "w") as out:
    for row in range(rows):
        out.write(f"button{row:05d},Item {row},Second line,Third {row % 97}\n")
PY
}
make_csv "$rows" rows.csv
make_csv 100 rows-100.csv
make_csv 10000 rows-10000.csv

# The ImageMagick loop: one convert per button, the caption lines placed
# around the centre line as the renderer places them.
cat >im-loop.sh <<SH
#!/usr/bin/env bash
set -eu
mkdir -p im
while IFS=, read -r name line1 line2 line3; do
    "$convert" "$style" -font "$font" -density 96 -pointsize 8.25 -fill black -gravity center \\
        -annotate +0-12 "\$line1" -annotate +0+0 "\$line2" -annotate +0+12 "\$line3" "im/\$name.png"
done < rows.csv
SH
chmod +x im-loop.sh

floor=${FLOOR:-$(dirname "$render")/../bench/qtTextFloor}
[[ -x $floor ]] || floor=""

QUORVELLE_BENCH_STYLE=$style QUORVELLE_BENCH_FONT=$font python3 - "$render" "$rows" "$repeat" "$floor" <<'PY'
import os, shutil, statistics, subprocess, sys, time

render, rows, repeat, floor = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
cpus = sorted(os.sched_getaffinity(0))
if len(cpus) < 4:
    sys.exit("batch-vs-imagemagick: needs at least 4 CPUs for the scaling figure")

def measure(command, on_cpus, out_dir, fresh=True):
    """Wall seconds and peak resident KiB of one run pinned to on_cpus, into
    an emptied out_dir, or one whose files it replaces."""
    if fresh:
        shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir, exist_ok=True)
    start = time.perf_counter()
    process = subprocess.Popen(command, preexec_fn=lambda: os.sched_setaffinity(0, on_cpus),
                               stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"batch-vs-imagemagick: {' '.join(command)} failed")
    return elapsed, usage.ru_maxrss

def quorvelle(csv, jobs, on_cpus, fresh=True):
    return measure([render, "--batch", csv, "--out-dir", "out", "--set", "Aqua Gel", "--style", "Blue",
                    "--jobs", str(jobs)], on_cpus, "out", fresh)

def median_run(jobs, on_cpus):
    return statistics.median(quorvelle("rows.csv", jobs, on_cpus)[0] for _ in range(repeat))

def idlest(count):
    """The CPUs that were idle most over half a second: the machine may be shared."""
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
    return set(sorted((cpu for cpu in cpus if cpu in after), key=lambda cpu: before[cpu] - after[cpu])[:count])

one_cpu, four_cpus = idlest(1), idlest(4)
quorvelle("rows.csv", 1, one_cpu)  # warm the file system cache and the font cache; files to replace
measure(["./im-loop.sh"], one_cpu, "im")
if len(os.listdir("im")) != rows:
    sys.exit("batch-vs-imagemagick: the ImageMagick loop did not write every button")
singles, loops = [], []
for _ in range(repeat):
    singles.append(quorvelle("rows.csv", 1, one_cpu, fresh=False)[0])
    loops.append(measure(["./im-loop.sh"], one_cpu, "im", fresh=False)[0])
produced = len(os.listdir("out"))
if produced != rows:
    sys.exit(f"batch-vs-imagemagick: quorvelle-render wrote {produced} files, not {rows}")
single, imagemagick = statistics.median(singles), statistics.median(loops)
batch_ratios = [q / m for q, m in zip(singles, loops)]

# One button, the first row's, each way, replacing its file.
with open("rows.csv") as first:
    name, line1, line2, line3 = first.readline().rstrip("\n").split(",")
one_render = [render, "--set", "Aqua Gel", "--style", "Blue", "--line", line1, "--line", line2,
              "--line", line3, "-o", "one/q.png"]
one_convert = ["/usr/bin/convert", os.environ["QUORVELLE_BENCH_STYLE"], "-font", os.environ["QUORVELLE_BENCH_FONT"],
               "-density", "96", "-pointsize", "8.25", "-fill", "black", "-gravity", "center",
               "-annotate", "+0-12", line1, "-annotate", "+0+0", line2, "-annotate", "+0+12", line3, "one/m.png"]
measure(one_render, one_cpu, "one")
measure(one_convert, one_cpu, "one", fresh=False)
one_ratios = []
startups = []
floor_ratios = []
for _ in range(10 * repeat):
    ours = measure(one_render, one_cpu, "one", fresh=False)[0]
    theirs = measure(one_convert, one_cpu, "one", fresh=False)[0]
    startups.append(ours)
    one_ratios.append(ours / theirs)
    if floor:
        floor_ratios.append(measure([floor], one_cpu, "one", fresh=False)[0] / theirs)
startup = statistics.median(startups)
four = median_run(4, four_cpus)
_, rss_100 = quorvelle("rows-100.csv", 1, one_cpu)
single_10000, rss_10000 = quorvelle("rows-10000.csv", 1, one_cpu)
four_10000, _ = quorvelle("rows-10000.csv", 4, four_cpus)

def spread(values):
    return f"{min(values):.3f} / {statistics.median(values):.3f} / {max(values):.3f}"

def verdict(ok):
    return "met" if ok else "NOT met"

per_button = single / rows * 1000
per_button_work = (single - startup) / rows * 1000
print(f"{rows} buttons, three lines each on Aqua Gel/Blue, PNG; median of {repeat} runs where repeated")
print(f"  quorvelle-render, 1 thread, 1 CPU:   {single:8.3f} s  ({per_button:.3f} ms a button; "
      f"{per_button_work:.3f} ms without the {startup * 1000:.0f} ms start-up)")
print(f"  ImageMagick convert loop, 1 CPU:     {imagemagick:8.3f} s  ({imagemagick / rows * 1000:.2f} ms a button)")
print(f"  quorvelle-render, 4 threads, 4 CPUs: {four:8.3f} s")
print(f"  peak memory, 100 rows:   {rss_100 / 1024:6.1f} MiB")
print(f"  peak memory, 10000 rows: {rss_10000 / 1024:6.1f} MiB")
print(f"goal batch <= 1/30 of ImageMagick's, replacing files: ratio {spread(batch_ratios)} "
      f"(1/{1 / statistics.median(batch_ratios):.1f})  {verdict(statistics.median(batch_ratios) <= 1 / 30)}")
print(f"goal one button <= 0.8 of ImageMagick's: ratio {spread(one_ratios)}  "
      f"{verdict(statistics.median(one_ratios) <= 0.8)}")
if floor_ratios:
    print(f"  floor, Qt and the caption font alone (qtTextFloor), of ImageMagick's one button: "
          f"{spread(floor_ratios)}")
print(f"target <= 1 ms a button on one CPU:  {per_button:.3f} ms  {verdict(per_button <= 1.0)}")
# Throughput is rows a second once the tool runs: on 1000 rows the start-up,
# which no thread shares, is a sixth of the 4-thread run; on 10000 rows it
# weighs a tenth as much.
print(f"target 4 threads >= 3x one thread's throughput, 10000 rows: {single_10000 / four_10000:.2f}x  "
      f"{verdict(single_10000 / four_10000 >= 3.0)}")
print(f"  the same on {rows} rows, start-up included: {single / four:.2f}x")
growth = rss_10000 / rss_100
print(f"target memory flat from 100 to 10000 rows: x{growth:.2f}  {verdict(growth <= 1.1)}")
PY
