#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# The header script on a small repository of its own: each kind of file gets
# the two lines in its own comment style (after a shebang, where there is
# one), files that have them or cannot carry them are left alone, and a
# second run changes nothing.
#
# Usage: spdx-headers-test.sh SCRIPT
set -uo pipefail

script=$1
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

cd "$repo" || exit 1
git init -q .
mkdir -p src tools
printf '#pragma once\n' >src/Widget.h
printf 'int main() {}\n' >src/main.cpp
printf 'project(x)\n' >CMakeLists.txt
printf '#!/bin/sh\necho run\n' >tools/run
chmod +x tools/run
printf '#!/usr/bin/env python3\n"""Doc."""\n' >tools/check.py
# The tags are split so that licence scanners do not take them for this file's.
tag=SPDX-
printf '// %sFileCopyrightText: 2020 Someone\n// %sLicense-Identifier: MIT\n\nint x;\n' "$tag" "$tag" >src/Kept.cpp
printf '# Title\n' >README.md
printf 'BM\x00\x01\xff\xfe' >src/picture.bmp
git add -A

"$script" --check >/dev/null && fail "--check passed before the run" || pass "--check finds what lacks the lines"
before_kept=$(cat src/Kept.cpp README.md src/picture.bmp | md5sum)
"$script" >/dev/null || fail "the script failed"

copyright="${tag}FileCopyrightText: 2026 The Quorvelle developers"
license="${tag}License-Identifier: GPL-2.0-or-later"
expect_lines() { # file, first line number, marker
    local file=$1 first=$2 marker=$3
    if [[ $(sed -n "${first}p" "$file") == "$marker $copyright" &&
        $(sed -n "$((first + 1))p" "$file") == "$marker $license" ]]; then
        pass "$file: header in '$marker' at line $first"
    else
        fail "$file: no header at line $first: $(head -4 "$file" | tr '\n' '|')"
    fi
}
expect_lines src/Widget.h 1 //
expect_lines src/main.cpp 1 //
expect_lines CMakeLists.txt 1 '#'
expect_lines tools/run 2 '#'
expect_lines tools/check.py 2 '#'
[[ $(head -1 tools/run) == '#!/bin/sh' && $(./tools/run) == run ]] &&
    pass "shebang kept first, script still runs" || fail "tools/run broken: $(head -3 tools/run)"
[[ $(sed -n 4p src/main.cpp) == 'int main() {}' ]] && pass "code follows the header and a blank line" ||
    fail "src/main.cpp: $(cat src/main.cpp | tr '\n' '|')"
[[ $(cat src/Kept.cpp README.md src/picture.bmp | md5sum) == "$before_kept" ]] &&
    pass "files with a header, documents and binaries untouched" || fail "a file that needed no header changed"

after_first=$(git ls-files -z | xargs -0 cat | md5sum)
"$script" >/dev/null
[[ $(git ls-files -z | xargs -0 cat | md5sum) == "$after_first" ]] && pass "a second run changes nothing" ||
    fail "a second run changed files"
"$script" --check >/dev/null && pass "--check passes after the run" || fail "--check still finds files"

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the header script works"
