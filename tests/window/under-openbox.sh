#!/usr/bin/env bash
# Runs a test program on an X display of its own (Xvfb) with the openbox window manager, so
# that the program's windows get the frames, placements and requests of a real desktop. Both
# are ended, by their process ids, when the test program has finished.
#   under-openbox.sh PROGRAM [ARGUMENTS...]
# The screen is 1280 x 1024 unless WORTBLICK_SCREEN gives another size (as 1920x1080).
set -euo pipefail
work=$(mktemp -d)
xvfb=""
openbox_pid=""
finish() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# Waits up to ten seconds for a file that a started process makes once it is ready.
wait_for() { # FILE PID LOG NAME
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        kill -0 "$2" 2>/dev/null || { cat "$3" >&2; echo "$4 ended" >&2; exit 1; }
        sleep 0.1
    done
    echo "$4 did not start" >&2
    exit 1
}

# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${WORTBLICK_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "$work/display" "$xvfb" "$work/xvfb.log" Xvfb
export DISPLAY=":$(cat "$work/display")"

# openbox with its system configuration only, and nothing of the user's session. The program
# starts once openbox manages the screen, as on a desktop: Qt learns at its start what the
# window manager supports (the frame it reports among it).
HOME="$work" XDG_CONFIG_HOME="$work/config" \
    openbox --sm-disable --startup "sh -c 'echo yes >$work/managing'" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wait_for "$work/managing" "$openbox_pid" "$work/openbox.log" openbox

export QT_QPA_PLATFORM=xcb
set +e
"$@"
status=$?
exit "$status"
