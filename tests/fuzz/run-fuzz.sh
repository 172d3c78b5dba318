#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Fuzzes the picture decoders for one format.
# Usage: tests/fuzz/run-fuzz.sh FORMAT MINUTES [FUZZER [LIBFUZZER OPTIONS...]]
#   FORMAT   bmp, rle, ico, jpg, wmf, emf, or all
#   MINUTES  how long (fractions allowed)
#   FUZZER   the fuzz_picture executable (default: build-fuzz/tests/fuzz/fuzz_picture)
# Seeds come from $QUORVELLE_TESTDATA/FORMAT; the growing corpus and any
# crashing inputs are kept in fuzz-work/FORMAT under the current folder.
# Build the fuzzer first:
#   CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUORVELLE_FUZZ=ON && cmake --build build-fuzz --target fuzz_picture
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
format=${1:?format: bmp, rle, ico, jpg, wmf, emf or all}
minutes=${2:?minutes}
fuzzer=${3:-$here/build-fuzz/tests/fuzz/fuzz_picture}
shift $(($# < 3 ? $# : 3))
testdata=${QUORVELLE_TESTDATA:-$here/tests/data/pictures}

if [[ $format == all ]]; then
    seeds=()
    for family in bmp rle ico jpg wmf emf; do
        [[ -d $testdata/$family ]] && seeds+=("$testdata/$family")
    done
else
    seeds=("$testdata/$format")
fi
work=fuzz-work/$format
mkdir -p "$work/corpus" "$work/crashes"
seconds=$(awk -v m="$minutes" 'BEGIN { s = int(m * 60); print (s < 1 ? 1 : s) }')

# Seeds are read recursively (bad/ included); new inputs go to the corpus.
export QT_QPA_PLATFORM=offscreen
# Qt's warnings about damaged files would drown the fuzzer's own report.
export QT_LOGGING_RULES='*=false'
# fontconfig keeps its caches to the end of the process; that is no leak of ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec "$fuzzer" "$work/corpus" "${seeds[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
    -artifact_prefix="$work/crashes/" -print_final_stats=1 "$@"
