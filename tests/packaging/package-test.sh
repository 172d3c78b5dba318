#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Builds the Debian package from this build tree into a scratch folder,
# checks it with lintian, extracts it into a throw-away root, and runs what
# it holds from an unrelated folder under an X server of its own: the
# program comes up, and a Save writes a PNG through the extracted converter.
# Nothing may be written under HOME.
#
# Usage: package-test.sh BUILD_DIR PROBE APP_ID
#   PROBE: the test program that drives an installed application folder.
set -uo pipefail

build=$1 probe=$2 app_id=$3
scratch=$(mktemp -d)
xvfb_pid= program_pid= bus_pid=
cleanup() {
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [[ -z $bus_pid ]] || kill "$bus_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

home_before=$(find "$HOME" -mindepth 1 | sort)

if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
debs=("$scratch"/package/quorvelle_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || { echo "FAIL: no quorvelle_*.deb built"; exit 1; }
pass "package $(basename "$deb") built"

# Errors and warnings fail; information tags are printed for the reader.
lintian_out=$(lintian --display-info --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1)
lintian_status=$?
grep -E '^[EWI]: ' <<<"$lintian_out"
if ((lintian_status == 0)) && ! grep -qE '^[EW]: ' <<<"$lintian_out"; then
    pass "lintian: no errors, no warnings"
else
    fail "lintian reports errors or warnings"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libgraphicsmagick-q16-3 libemf2svg1 libwmflite-0.2-7 libc6 breeze-icon-theme; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" && pass "depends on $library" ||
        fail "Depends lacks $library: $depends"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $outside ]] && pass "everything under /usr" || fail "files outside /usr: $outside"
app="$root/usr/lib/quorvelle"
[[ $(readlink "$root/usr/bin/quorvelle") == ../lib/quorvelle/quorvelle ]] &&
    pass "/usr/bin/quorvelle leads into /usr/lib/quorvelle" || fail "/usr/bin/quorvelle is not the relative link"
for file in lib/quorvelle/quorvelle lib/quorvelle/conv32 lib/quorvelle/modules/conv32-magick.so \
    lib/quorvelle/modules/conv32-tiff.so lib/quorvelle/quorvelle-metafile lib/quorvelle/quorvelle-svg \
    lib/quorvelle/Button.rtf share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/48x48/apps/$app_id.png share/icons/hicolor/scalable/apps/$app_id.svg \
    share/man/man1/quorvelle.1.gz share/doc/quorvelle/copyright share/doc/quorvelle/changelog.gz; do
    [[ -f $root/usr/$file ]] && pass "/usr/$file" || fail "no /usr/$file"
done
[[ -n $(find "$app/Template" -mindepth 2 -type f -print -quit 2>/dev/null) ]] &&
    pass "the button library" || fail "no styles in /usr/lib/quorvelle/Template"
if zcat "$root/usr/share/man/man1/quorvelle.1.gz" | man -l - >"$scratch/man.txt" 2>&1 &&
    grep -q 'compose graphic buttons' "$scratch/man.txt"; then
    pass "the manual page reads"
else
    fail "man cannot read quorvelle.1.gz: $(head -5 "$scratch/man.txt")"
fi
# The package is built from the build tree: nothing of it may point back there.
if grep -rlF "$build" "$root" >"$scratch/leaks"; then
    fail "files naming the build tree: $(cat "$scratch/leaks")"
else
    pass "no file names the build tree"
fi

# An X server of the test's own. -noreset: when xdotool's short connection is
# the last to leave, a resetting server would turn the program away.
Xvfb -displayfd 5 -nolisten tcp -noreset -screen 0 1024x768x24 5>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
display=:$(head -1 "$scratch/display")
[[ $display != : ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A session bus of the test's own: without one, libdbus may start a bus and
# note it under HOME, which is not the program's doing.
if command -v dbus-daemon >/dev/null; then
    { read -r DBUS_SESSION_BUS_ADDRESS && read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS
fi

elsewhere="$scratch/unrelated folder"
mkdir -p "$elsewhere"
(cd "$elsewhere" && exec "$root/usr/bin/quorvelle") &
program_pid=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -1)
    [[ -n $window ]] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -n $window ]]; then
    pass "the extracted program shows its window ($(xdotool getwindowname "$window"))"
else
    fail "the extracted program showed no window"
fi
kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
program_pid=

# The extracted application folder driven through its Save, on the same X
# server: the PNG is written by the extracted conv32.
if (cd "$elsewhere" && QT_QPA_PLATFORM=xcb QUORVELLE_INSTALLED_APP="$app" "$probe"); then
    pass "a PNG saved through the extracted converter"
else
    fail "the extracted application folder (see the probe's output above)"
fi

[[ $(find "$HOME" -mindepth 1 | sort) == "$home_before" ]] &&
    pass "nothing written under HOME" || fail "written under HOME: $(find "$HOME" -mindepth 1)"

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the package installs a working program"
