#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Every program in the application folder looks for its libraries only in
# absolute folders or beside itself ($ORIGIN): an empty or relative entry in
# its search path would let a library in the current folder load first.
# Usage: search-path-test.sh APP_DIR
set -u
app_dir=$1
status=0
checked=0
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q $'\x7fELF' || continue
    checked=$((checked + 1))
    paths=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    [[ -n $paths ]] || continue
    IFS=: read -r -a entries <<<"$paths:"
    if [[ $paths == *"::"* || $paths == :* || $paths == *: ]]; then
        echo "FAIL: $file has an empty entry in its search path [$paths]"
        status=1
        continue
    fi
    for entry in "${entries[@]}"; do
        if [[ $entry != /* && $entry != '$ORIGIN'* ]]; then
            echo "FAIL: $file searches the relative folder '$entry'"
            status=1
        fi
    done
done < <(find "$app_dir" -maxdepth 1 -type f -perm -u+x -print0)
if ((checked == 0)); then
    echo "FAIL: no program found in $app_dir"
    exit 1
fi
((status == 0)) && echo "PASS: $checked programs search only absolute folders or their own"
exit $status
