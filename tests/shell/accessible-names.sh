#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program under a real X server and a private session bus with its
# own accessibility bus, walked over AT-SPI by accessible_names.py.
# Usage: accessible-names.sh <program> [accessible_names.py arguments after the application name]
set -euo pipefail

program=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup --with-test-tools)" >&2; exit 1; }
done

scratch=$(mktemp -d)
server=
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null &
server=$!
for _ in $(seq 400); do [[ -s $scratch/display ]] && break; sleep 0.05; done
[[ -s $scratch/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Inside the private bus: the accessibility bus is started first, so the
# program finds it when it starts; both end with the session.
dbus-run-session -- bash -c '
    set -u
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    "$0" &
    program=$!
    /usr/bin/python3 "$1" "$2" "${@:3}"
    status=$?
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    exit $status
' "$program" "$here/accessible_names.py" Quorvelle "$@" 2> >(grep -v -e 'dbus-daemon' -e 'SpiRegistry' >&2)
