#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# quorvelle-render --web: peak resident memory and time of a whole run for a
# set of 100 buttons and one of 10000 (each button 8 pictures: four states at
# 1x and 2x), the two sizes run in turn REPEAT times (default 3), each run
# waited for without polling (its peak memory from the kernel's account of
# the finished process). Both a new set and one that replaces the set of the
# run before.
#
# Goals: peak memory of 10000 buttons at most 1.2 times that of 100; at most
# 3 ms a button (10000 buttons, whole run, wall time, the machine's cores).
#
# Usage: bench/web-set.sh [path/to/quorvelle-render]
#        (default: build/app/quorvelle-render; REPEAT=3, JOBS: --jobs, default all cores)
# Needs python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
render=$(realpath "${1:-$here/build/app/quorvelle-render}")
repeat=${REPEAT:-3}
[[ -x $render ]] || { echo "web-set: no quorvelle-render at $render" >&2; exit 1; }
command -v python3 >/dev/null || { echo "web-set: python3 is missing" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

python3 - "$render" "$repeat" "${JOBS:-}" <<'PY'
import os, shutil, statistics, sys, time

render, repeat, jobs = sys.argv[1], int(sys.argv[2]), sys.argv[3]
sizes = (100, 10000)
for size in sizes:
    with open(f"rows{size}.csv", "w") as rows:
        rows.write("name,line1,line2\n")
        for row in range(size):
            rows.write(f"b{row},Button {row},line {row % 7}\n")

def run(size, case):
    folder = f"site{size}"
    if case == "new":
        shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder, exist_ok=True)
    command = [render, "--batch", f"rows{size}.csv", "--web", folder] + (["--jobs", jobs] if jobs else [])
    start = time.perf_counter()
    pid = os.posix_spawn(render, command, os.environ)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"web-set: {' '.join(command)} failed")
    return elapsed, usage.ru_maxrss / 1024

all_met = True
print(f"quorvelle-render --web, whole runs, {repeat} rounds, sizes in turn; min / median / max")
for case in ("new", "replace"):
    times = {size: [] for size in sizes}
    peaks = {size: [] for size in sizes}
    for _ in range(repeat):
        for size in sizes:
            elapsed, peak = run(size, case)
            times[size].append(elapsed)
            peaks[size].append(peak)
    for size in sizes:
        per = [t * 1000 / size for t in times[size]]
        print(f"  {case:<7} {size:>5} buttons: {min(per):.2f} / {statistics.median(per):.2f} / {max(per):.2f} ms a button, "
              f"peak {min(peaks[size]):.0f} / {statistics.median(peaks[size]):.0f} / {max(peaks[size]):.0f} MiB")
    ratios = [big / small for big, small in zip(peaks[10000], peaks[100])]
    memory = statistics.median(ratios)
    speed = statistics.median(times[10000]) * 1000 / 10000
    memory_met, speed_met = memory <= 1.2, speed <= 3.0
    all_met &= memory_met and speed_met
    print(f"    peak 10000 / peak 100: {min(ratios):.3f} / {memory:.3f} / {max(ratios):.3f}  "
          f"goal <= 1.2: {'met' if memory_met else 'NOT met'}")
    print(f"    {speed:.2f} ms a button  goal <= 3 ms: {'met' if speed_met else 'NOT met'}")
print("every goal met" if all_met else "some goal NOT met")
PY
