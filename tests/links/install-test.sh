#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the build into a throw-away prefix (with a space in its path),
# checks the layout, runs the installed pieces from an unrelated working
# folder, and starts the launcher under the offscreen platform.
#
# Usage: install-test.sh BUILD_DIR PROBE FOLDER_PRINTER APP_ID APP_DIR BIN_DIR DATA_DIR
#   APP_DIR, BIN_DIR, DATA_DIR: install locations relative to the prefix.
#   PROBE: the test program that drives the installed application folder.
#   FOLDER_PRINTER: prints the application folder as the program finds it.
# Exits 77 (skipped) when everything present passed but parts that other
# folders install (converter, library, icons) are not built in this tree yet.
set -uo pipefail

build=$1 probe=$2 folder_printer=$3 app_id=$4 app_dir=$5 bin_dir=$6 data_dir=$7
scratch=$(mktemp -d)
launcher_pid=
cleanup() {
    if [[ -n $launcher_pid ]]; then
        kill "$launcher_pid" 2>/dev/null
        wait "$launcher_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
not_built=()
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# A temporary location of this test's own: the save it drives must not
# show up in other tests' checks of the shared one, nor theirs in its.
export TMPDIR="$scratch/tmp"
mkdir -p "$TMPDIR"
prefix="$scratch/an install prefix"
elsewhere="$scratch/unrelated working folder"
mkdir -p "$elsewhere"

if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
app="$prefix/$app_dir"

# The launcher: a relative symlink to the program in the application folder.
launcher="$prefix/$bin_dir/quorvelle"
if [[ -L $launcher ]]; then
    target=$(readlink "$launcher")
    [[ $target != /* ]] && pass "launcher is a relative link ($target)" || fail "launcher link is absolute: $target"
    [[ $(readlink -f "$launcher") == "$(readlink -f "$app/quorvelle")" ]] &&
        pass "launcher leads to the application folder" || fail "launcher leads to $(readlink -f "$launcher")"
else
    fail "no launcher symlink at $bin_dir/quorvelle"
fi
# The program finds its folder through such a link (checked with a small
# program of the same make, linked the way the launcher is).
mkdir -p "$scratch/links/bin"
ln -s "$(realpath --relative-to="$scratch/links/bin" "$folder_printer")" "$scratch/links/bin/printer"
found=$(cd "$elsewhere" && "$scratch/links/bin/printer")
[[ $found == "$(dirname "$(readlink -f "$folder_printer")")" ]] &&
    pass "application folder found through a relative link" || fail "through a link the folder is '$found'"
[[ -x $app/quorvelle && -f $app/quorvelle ]] && pass "program installed" || fail "no program in $app_dir"

if [[ -f $app/Button.rtf ]] && head -c 6 "$app/Button.rtf" | grep -q '^{\\rtf1'; then
    pass "guide Button.rtf installed"
else
    fail "no RTF guide in $app_dir"
fi

# Parts other folders install: required once they are built in this tree.
check_built_part() { # name, build-tree path, installed test
    local name=$1 built=$2
    shift 2
    if "$@"; then
        pass "$name installed"
    elif [[ -e $built ]]; then
        fail "$name is built ($built) but not installed"
    else
        echo "not built in this tree: $name"
        not_built+=("$name")
    fi
}
check_built_part "converter conv32" "$build/app/conv32" test -x "$app/conv32"
check_built_part "library Template/" "$build/app/Template" test -d "$app/Template"
for size in 16x16 32x32 48x48 128x128; do
    check_built_part "icon $size" "$build/icons/hicolor/$size" \
        test -f "$prefix/$data_dir/icons/hicolor/$size/apps/$app_id.png"
done
check_built_part "icon scalable" "$build/icons/hicolor/scalable" \
    test -f "$prefix/$data_dir/icons/hicolor/scalable/apps/$app_id.svg"

desktop="$prefix/$data_dir/applications/$app_id.desktop"
metainfo="$prefix/$data_dir/metainfo/$app_id.metainfo.xml"
[[ -f $desktop ]] && pass "desktop entry installed" || fail "no $data_dir/applications/$app_id.desktop"
[[ -f $metainfo ]] && pass "metainfo installed" || fail "no $data_dir/metainfo/$app_id.metainfo.xml"
if [[ -f $desktop ]] && command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $out ]] &&
        pass "installed desktop entry validates" || fail "desktop-file-validate: $out"
fi

# The installed application folder, driven from an unrelated working folder.
if (cd "$elsewhere" && QUORVELLE_INSTALLED_APP="$app" "$probe"); then
    pass "installed application folder works"
else
    fail "the installed application folder (see the probe's output above)"
fi

# The launcher itself starts from elsewhere and stays up until it is ended.
if [[ -L $launcher ]]; then
    home_before=$(find "$HOME" -mindepth 1 | sort)
    (cd "$elsewhere" && exec "$launcher") &
    launcher_pid=$!
    sleep 1
    if kill -0 "$launcher_pid" 2>/dev/null; then
        pass "launcher started and stayed up"
        kill "$launcher_pid"
        wait "$launcher_pid" 2>/dev/null
    else
        wait "$launcher_pid"
        fail "launcher ended by itself with status $?"
    fi
    launcher_pid=
    [[ $(find "$HOME" -mindepth 1 | sort) == "$home_before" ]] &&
        pass "the run left nothing under HOME" || fail "the run wrote under HOME: $(find "$HOME" -mindepth 1)"
fi

# The command-line renderer: its launcher, run from elsewhere, finds the
# installed library; its manual page and bash completion are where man and
# bash-completion look.
render_launcher="$prefix/$bin_dir/quorvelle-render"
if [[ -L $render_launcher && $(readlink "$render_launcher") != /* ]]; then
    pass "quorvelle-render launcher is a relative link"
    home_before=$(find "$HOME" -mindepth 1 | sort)
    if (cd "$elsewhere" && "$render_launcher" --line Installed -o button.png) && [[ -s $elsewhere/button.png ]] &&
        (cd "$elsewhere" && "$render_launcher" list | grep -qx "Quorvelle Texture Styles/.*"); then
        pass "installed quorvelle-render writes a button from the installed library"
    else
        fail "installed quorvelle-render did not write a button"
    fi
    [[ $(find "$HOME" -mindepth 1 | sort) == "$home_before" ]] &&
        pass "quorvelle-render left nothing under HOME" || fail "quorvelle-render wrote under HOME"
else
    fail "no relative launcher at $bin_dir/quorvelle-render"
fi
[[ -f $prefix/$data_dir/man/man1/quorvelle-render.1.gz ]] && pass "manual page of quorvelle-render installed" ||
    fail "no $data_dir/man/man1/quorvelle-render.1.gz"
[[ -f $prefix/$data_dir/bash-completion/completions/quorvelle-render ]] && pass "bash completion installed" ||
    fail "no $data_dir/bash-completion/completions/quorvelle-render"

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
if ((${#not_built[@]})); then
    echo "SKIPPED in part, not built in this tree: ${not_built[*]}"
    exit 77
fi
echo "all install checks passed"
