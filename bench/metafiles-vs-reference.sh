#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# `quorvelle-render info` on each shared metafile against the reference
# renderers on the same file: ImageMagick for WMF (Inkscape for a WMF it
# cannot read), Inkscape for EMF, each as a whole command drawing a PNG, which
# is how they are used. Whole process against whole process, in turn, RUNS
# rounds (default 5), each process waited for without polling; per file the
# ratio ours / theirs of each round, min / median / max. A reference that
# fails on a file shows "-".
#
# Goal: at most 0.3 of the reference's time on each file (judged on the
# median of its rounds).
#
# Usage: bench/metafiles-vs-reference.sh [build folder]   (default: build)
# Needs /usr/bin/convert (ImageMagick), inkscape and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$here/build}")
pictures=${QUORVELLE_TESTDATA:-$here/tests/data/pictures}
runs=${RUNS:-5}
render=$build/app/quorvelle-render
[[ -x $render ]] || { echo "metafiles-vs-reference: no quorvelle-render at $render" >&2; exit 1; }
for tool in /usr/bin/convert inkscape python3; do
    command -v "$tool" >/dev/null || { echo "metafiles-vs-reference: $tool is missing" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 - "$render" "$pictures" "$scratch" "$runs" <<'PY'
import os, shutil, statistics, sys, time

render, pictures, scratch, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
goal = 0.3

def run(command):
    """Wall seconds of one whole process, or None when it fails."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        pid = os.posix_spawn(command[0], command, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, null.fileno(), 1),
                                           (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
        _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    return elapsed if os.waitstatus_to_exitcode(status) == 0 else None

def inkscape(path):
    copy = os.path.join(scratch, "in" + os.path.splitext(path)[1])
    shutil.copyfile(path, copy)
    return ["/usr/bin/inkscape", "--export-type=png", f"--export-filename={scratch}/out.png", copy]

def imagemagick(path):
    return ["/usr/bin/convert", "-density", "96", path, "-background", "white", "-flatten", f"{scratch}/out.png"]

files = sorted(os.path.join(kind, name) for kind in ("wmf", "emf")
               for name in os.listdir(os.path.join(pictures, kind)) if name.lower().endswith("." + kind))
print(f"{'file':<36} {'reference':<12} {'ours ms':>8} {'theirs ms':>10}  ratio min / median / max")
medians = {}
all_met = True
for file in files:
    path = os.path.join(pictures, file)
    ours_command = [render, "info", path]
    if run(ours_command) is None:
        print(f"{file:<36} quorvelle-render info fails")
        continue
    reference, theirs_command = ("Inkscape", inkscape(path)) if file.startswith("emf/") else ("ImageMagick", imagemagick(path))
    if run(theirs_command) is None and reference == "ImageMagick":
        reference, theirs_command = "Inkscape", inkscape(path)
    if run(theirs_command) is None:
        print(f"{file:<36} {reference:<12} -")
        continue
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(run(ours_command))
        theirs.append(run(theirs_command))
    ratios = [o / t for o, t in zip(ours, theirs)]
    met = statistics.median(ratios) <= goal
    all_met &= met
    medians.setdefault(reference, []).append(statistics.median(ratios))
    print(f"{file:<36} {reference:<12} {statistics.median(ours) * 1000:8.1f} {statistics.median(theirs) * 1000:10.1f}  "
          f"{min(ratios):.3f} / {statistics.median(ratios):.3f} / {max(ratios):.3f}  goal <= {goal}: "
          f"{'met' if met else 'NOT met'}")
for reference, values in medians.items():
    print(f"{reference}: median ratio {statistics.median(values):.3f} over {len(values)} files, largest {max(values):.3f}")
print("every goal met" if all_met else "some goal NOT met")
PY
