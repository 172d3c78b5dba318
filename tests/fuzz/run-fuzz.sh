#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Fuzzes the picture decoders for one format, the metafile helper's request
# stream, or the batch file reader.
# Usage: tests/fuzz/run-fuzz.sh KIND MINUTES [FUZZER [LIBFUZZER OPTIONS...]]
#   KIND     bmp, rle, ico, jpg, wmf, emf or all (fuzz_picture), stream
#            (fuzz_metafile_stream) or csv (fuzz_csv)
#   MINUTES  how long (fractions allowed)
#   FUZZER   the executable (default: the kind's in build-fuzz/tests/fuzz/)
# Seeds come from $QUORVELLE_TESTDATA/FORMAT for a picture format, from
# tests/fuzz/seeds/KIND otherwise; the growing corpus and any crashing
# inputs are kept in fuzz-work/KIND under the current folder. A crash, once
# fixed, is kept as a regression file (see tests/library/regressions/ and
# tests/cli/data/), which the seeds then include.
# Build the fuzzers first:
#   CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUORVELLE_FUZZ=ON && cmake --build build-fuzz --target fuzz_picture fuzz_metafile_stream fuzz_csv
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
format=${1:?kind: bmp, rle, ico, jpg, wmf, emf, all, stream or csv}
minutes=${2:?minutes}
case $format in
stream) default=fuzz_metafile_stream ;;
csv) default=fuzz_csv ;;
*) default=fuzz_picture ;;
esac
fuzzer=${3:-$here/build-fuzz/tests/fuzz/$default}
shift $(($# < 3 ? $# : 3))
testdata=${QUORVELLE_TESTDATA:-$here/tests/data/pictures}

if [[ $format == stream ]]; then
    seeds=("$here/tests/fuzz/seeds/stream")
elif [[ $format == csv ]]; then
    seeds=("$here/tests/fuzz/seeds/csv" "$here/tests/cli/data")
elif [[ $format == all ]]; then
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
