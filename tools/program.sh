# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the real program on an X server.
# start_program PROGRAM: starts it and sets $app and $window.
# focus_window: gives the window the focus, and waits until it has it.
# until_true WHAT COMMAND...: waits, at most 10 s, until COMMAND succeeds.
# expect_exit_0 WHAT: waits for it to end by itself, with status 0.
# click_at X Y [BUTTON]: a click inside the window's client area.
# press_esci: a click on Esci.
# sheet_shown CHECK...: what txt holds, copied out as a user would (the
# clipboard then holds it), read again until CHECK accepts it on its
# standard input, for at most 5 s.
# wait_unowned: until nobody owns the clipboard, for at most 10 s; needs
# SELECTION_OWNER, the tests' selection_owner.

app=""
trap 'kill $app 2>/dev/null || true' EXIT

start_program() {
    "$1" &
    app=$!
    # Its own window, by its process: a window manager's frame may carry
    # the same title.
    window=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$app" --name '^Tramela 30 - 100$' | head -n 1)
    [ -n "$window" ] || { echo "no window appeared"; exit 1; }
}

focus_window() {
    timeout 10 xdotool windowfocus --sync "$window" || { echo "the window did not take the focus"; exit 1; }
}

until_true() {
    what=$1
    shift
    i=0
    until "$@"; do
        i=$((i + 1))
        [ $i -le 200 ] || { echo "no $what within 10 s"; exit 1; }
        sleep 0.05
    done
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

# Inside the client area: txt at 104,48 (121 x 169), cmdesci at 104,232
# (121 x 33).
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
press_esci() { click_at 164 248; }

sheet_shown() {
    click_at 160 120
    xdotool key --clearmodifiers ctrl+a ctrl+c
    # The copy is there once the program has handled the keys; until then
    # the clipboard holds what it held before. An owner that has gone may
    # never answer: each read is bounded.
    i=0
    while :; do
        got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) || got=""
        printf '%s\n' "$got" | "$@" >/dev/null 2>&1 && break
        i=$((i + 1))
        [ $i -le 50 ] || break
        sleep 0.1
    done
    printf '%s\n' "$got"
}

# For sheet_shown: standard input is exactly $1.
same_as() { [ "$(cat)" = "$1" ]; }

# clipboard_owned: whether anyone owns the clipboard, as the X server says.
clipboard_owned() { [ "$(timeout 5 "$SELECTION_OWNER")" != 0 ]; }
clipboard_unowned() { ! clipboard_owned; }
wait_unowned() { until_true "clipboard without an owner" clipboard_unowned; }

# frame_of WINDOW: sets frame_x, frame_y, frame_w, frame_h, the outer frame
# (the window and the window manager's extents around it), and screen_w,
# screen_h.
frame_of() {
    id=$1
    screen_w=$(xwininfo -root | awk '/Width:/ {print $NF}')
    screen_h=$(xwininfo -root | awk '/Height:/ {print $NF}')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | sed 's/,//g')
    # shellcheck disable=SC2086
    set -- $extents 0 0 0 0
    left=$1 right=$2 top=$3 bottom=$4
    info=$(xwininfo -id "$id")
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $NF}')
    w=$(echo "$info" | awk '/Width:/ {print $NF}')
    h=$(echo "$info" | awk '/Height:/ {print $NF}')
    frame_x=$((x - left)) frame_y=$((y - top))
    frame_w=$((w + left + right)) frame_h=$((h + top + bottom))
}
