# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the measuring scripts: a scratch folder (in $scratch) holding an
# empty HOME and runtime folder, and an X server of our own on DISPLAY. The
# processes whose ids the script puts in $wizard and the server are ended,
# and the folder removed, when the script exits.

scratch=$(mktemp -d)
server=
wizard=
cleanup() {
    [[ -n $wizard ]] && kill "$wizard" 2>/dev/null && wait "$wizard" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null &
server=$!
# A busy machine may take seconds to bring the server up.
for _ in $(seq 400); do [[ -s $scratch/display ]] && break; sleep 0.05; done
[[ -s $scratch/display ]] || { echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=:$(cat "$scratch/display")
export QT_QPA_PLATFORM=xcb

# Prints the id of the first visible window named $1 once it is shown.
await_window() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 && return 0
        sleep 0.05
    done
    echo "no window named $1" >&2
    return 1
}

# Starts the wizard $1 (its id in $wizard, its window in $window) and clicks
# its Next button, at $2 $3 in the window, from the Start page to the Style page.
start_wizard_on_style() {
    "$1" >/dev/null 2>&1 &
    wizard=$!
    window=$(await_window '^Quorvelle$')
    sleep 0.5
    xdotool mousemove --window "$window" "$2" "$3" click 1
    sleep 0.3
}
