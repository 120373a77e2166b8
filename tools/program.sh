# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the real program on an X server.
# start_program PROGRAM: starts it and sets $app and $window.
# expect_exit_0 WHAT: waits for it to end by itself, with status 0.

app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; true' EXIT

start_program() {
    "$1" &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tramela 30 - 100$' | head -n 1)
    [ -n "$window" ] || { echo "no window appeared"; exit 1; }
}

expect_exit_0() {
    i=0
    while kill -0 "$app" 2>/dev/null; do
        i=$((i + 1))
        [ $i -le 100 ] || { echo "the program did not end after $1"; exit 1; }
        sleep 0.05
    done
    status=0
    wait "$app" || status=$?
    app=""
    echo "exit status after $1: $status"
    [ "$status" -eq 0 ]
}

# frame_of WINDOW: sets frame_x, frame_y, frame_w, frame_h, the outer frame
# (the window and the window manager's extents around it), and screen_w,
# screen_h.
frame_of() {
    screen_w=$(xwininfo -root | awk '/Width:/ {print $NF}')
    screen_h=$(xwininfo -root | awk '/Height:/ {print $NF}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | sed 's/,//g')
    # shellcheck disable=SC2086
    set -- $extents 0 0 0 0
    left=$1 right=$2 top=$3 bottom=$4
    info=$(xwininfo -id "$window")
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $NF}')
    w=$(echo "$info" | awk '/Width:/ {print $NF}')
    h=$(echo "$info" | awk '/Height:/ {print $NF}')
    frame_x=$((x - left)) frame_y=$((y - top))
    frame_w=$((w + left + right)) frame_h=$((h + top + bottom))
}
