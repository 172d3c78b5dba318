#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Configures and builds the product alone, as the run command does on a
# machine without the test packages: no tests, and every test-only package
# hidden from CMake. The result must be a working application folder.
#
# Usage: product-alone-build.sh SOURCE_DIR TESTDATA_DIR
set -uo pipefail

source_dir=$1 testdata=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build="$scratch/build"
app="$build/app"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
test_only_packages=(benchmark GTest)
hidden=()
for package in "${test_only_packages[@]}"; do
    hidden+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done
if ! cmake -S "$source_dir" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    "${hidden[@]}" >"$scratch/configure.log" 2>&1; then
    cat "$scratch/configure.log"
    echo "FAIL: configure without the test-only packages"
    exit 1
fi
start=$SECONDS
if ! cmake --build "$build" --parallel "$(nproc)" >"$scratch/build.log" 2>&1; then
    tail -50 "$scratch/build.log"
    echo "FAIL: build without the test-only packages"
    exit 1
fi
pass "product built alone in $((SECONDS - start)) s"
[[ ! -e $build/bench/bench_render ]] && pass "benchmarks needing Google Benchmark left out" ||
    fail "bench_render was built although Google Benchmark was hidden"

for program in quorvelle conv32 quorvelle-metafile; do
    [[ -x $app/$program && -f $app/$program ]] && pass "$program built" || fail "no $program in app/"
done
styles=$(find "$app/Template" -mindepth 2 -maxdepth 2 -type f -size +0 2>/dev/null | wc -l)
((styles > 0)) && pass "Template/ holds $styles styles" || fail "no button set with styles in Template/"
head -c 6 "$app/Button.rtf" 2>/dev/null | grep -q '^{\\rtf1' && pass "guide Button.rtf" || fail "no RTF guide"

# The pieces work, from an unrelated folder.
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere" || exit 1
# A 2 x 1 24-bit BMP: one red, one blue pixel.
printf 'BM\x3e\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x08\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\x00\x00\x00\x00' >in.bmp
if "$app/conv32" in.bmp out.png && [[ $(head -c 8 out.png | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]; then
    pass "conv32 writes a PNG"
else
    fail "conv32 did not write a PNG"
fi
# The loader finds the metafile helper beside the program and has it draw.
if "$app/quorvelle-render" info "$testdata/wmf/arrow01.wmf" >picture.out &&
    grep -Eq ': [0-9]+ x [0-9]+ pixels, WMF' picture.out; then
    pass "quorvelle-metafile decodes a WMF"
else
    fail "quorvelle-metafile did not decode a WMF"
fi
QT_QPA_PLATFORM=offscreen "$app/quorvelle" &
pid=$!
sleep 1
if kill -0 "$pid" 2>/dev/null; then
    pass "quorvelle started and stayed up"
    kill "$pid"
    wait "$pid" 2>/dev/null
else
    wait "$pid"
    fail "quorvelle ended by itself with status $?"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the product alone builds and works"
