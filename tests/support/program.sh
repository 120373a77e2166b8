# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the real program on an X server.
# start_program PROGRAM: starts it and sets $app and $window.
# focus_window: gives the window the focus, and waits until it has it.
# until_true WHAT COMMAND...: waits, at most 10 s, until COMMAND succeeds.
# expect_exit_0 WHAT: waits for it to end by itself, with status 0.
# design NAME: the design's "LEFT TOP WIDTH HEIGHT" of a control in pixels
# at scale 1, or "WIDTH HEIGHT" of the form (NAME form), from the file the
# build writes (TRAMELA_DESIGN, set for every test).
# click_at X Y [BUTTON]: a click inside the window's client area, X and Y
# as at scale 1.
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
    [ -n "$window" ] && return
    if kill -0 "$app" 2>/dev/null; then
        echo "no window appeared within 20 s; the program is still running"
    else
        status=0
        wait "$app" || status=$?
        echo "no window appeared; the program ended with status $status"
    fi
    exit 1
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

design() {
    awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); print; found = 1 } END { exit !found }' \
        "${TRAMELA_DESIGN:?the design's geometry file}" || { echo "no $1 in the design" >&2; exit 1; }
}
# The middle of a control, at scale 1.
middle_of() {
    set -- $(design "$1")
    echo $(($1 + $3 / 2)) $(($2 + $4 / 2))
}
# At the window's own scale: its width over the designed one.
click_at() {
    click_designed=$(design form | cut -d' ' -f1)
    click_width=$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {print $NF}')
    click_width=${click_width:-$click_designed}
    xdotool mousemove --window "$window" $(($1 * click_width / click_designed)) \
        $(($2 * click_width / click_designed)) click "${3:-1}"
}
press_esci() { click_at $(middle_of cmdesci); }

sheet_shown() {
    click_at $(middle_of txt)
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

# geometry_of WINDOW: "X Y WIDTH HEIGHT", where the X server has it;
# size_of WINDOW: "WIDTHxHEIGHT".
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
size_of() { geometry_of "$1" | awk '{ print $3 "x" $4 }'; }

# frame_of WINDOW: "FRAME_X FRAME_Y FRAME_W FRAME_H X Y W H LEFT RIGHT TOP
# BOTTOM": its outer frame as a person sees it, then the window itself, then
# the margins of the one around the other. The frame is the window
# manager's frame window around it, as the X server has it, less the
# invisible borders a frame drawn by GTK has for its shadows (mutter 48);
# where the window manager's window around it has no room for a frame
# (KWin 6 draws the frame itself), the window and the extents the window
# manager announces in _NET_FRAME_EXTENTS. (Its own variables start fo_.)
frame_of() {
    # shellcheck disable=SC2046
    set -- $(geometry_of "$1") "$1"
    fo_x=$1 fo_y=$2 fo_w=$3 fo_h=$4 fo_id=$5
    fo_extents=$(xprop -id "$fo_id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    fo_root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    fo_outer=$fo_id
    while :; do
        fo_parent=$(xwininfo -tree -id "$fo_outer" | awk '/Parent window id:/ {print $4}')
        [ -n "$fo_parent" ] && [ "$fo_parent" != "$fo_root" ] && [ "$fo_parent" != 0x0 ] || break
        fo_outer=$fo_parent
    done
    # shellcheck disable=SC2046
    set -- $(geometry_of "$fo_outer") $(xprop -id "$fo_outer" _GTK_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,) 0 0 0 0
    fo_fx=$(($1 + $5)) fo_fy=$(($2 + $7)) fo_fw=$(($3 - $5 - $6)) fo_fh=$(($4 - $7 - $8))
    if [ "$fo_fw $fo_fh" = "$fo_w $fo_h" ]; then
        # shellcheck disable=SC2086
        set -- $fo_extents 0 0 0 0
        fo_fx=$((fo_x - $1)) fo_fy=$((fo_y - $3)) fo_fw=$((fo_w + $1 + $2)) fo_fh=$((fo_h + $3 + $4))
    fi
    fo_left=$((fo_x - fo_fx)) fo_top=$((fo_y - fo_fy))
    echo "$fo_fx $fo_fy $fo_fw $fo_fh $fo_x $fo_y $fo_w $fo_h $fo_left $((fo_fw - fo_w - fo_left)) $fo_top" \
        "$((fo_fh - fo_h - fo_top))"
}

# frame_settled WINDOW: frame_of, once it has stopped changing over a
# quarter of a second (at most 10 s).
frame_settled() {
    fs_last="" fs_i=0
    while :; do
        fs_now=$(frame_of "$1")
        [ "$fs_now" = "$fs_last" ] && { echo "$fs_now"; return; }
        fs_last=$fs_now fs_i=$((fs_i + 1))
        [ $fs_i -le 40 ] || { echo "the frame never settled" >&2; exit 1; }
        sleep 0.25
    done
}

# monitor_at X Y: "X Y WIDTH HEIGHT" of the monitor (as RandR tells them)
# that holds the point; nothing, and a line on stderr, if none does.
monitor_at() {
    # A monitor's line: " 1: +name 1280/339x1024/271+1280+0  output"; an
    # unknown size in millimetres is -1.
    # shellcheck disable=SC2046
    set -- $(xrandr --listmonitors | awk -v px="$1" -v py="$2" '
        $3 ~ /^[0-9]+\/-?[0-9]+x[0-9]+\/-?[0-9]+\+[0-9]+\+[0-9]+$/ {
            split($3, m, /[\/x+]/)
            if (px >= m[5] && px < m[5] + m[1] && py >= m[6] && py < m[6] + m[3]) { print m[5], m[6], m[1], m[3]; exit }
        }')
    [ $# -eq 4 ] || { echo "no monitor holds the point" >&2; exit 1; }
    echo "$@"
}

# main_monitor: "X Y" of the main monitor, starred in RandR's list; where
# none is (Xwayland 24), the first, which the toolkit takes for the main one.
main_monitor() {
    # shellcheck disable=SC2046
    set -- $(xrandr --listmonitors | awk '$3 ~ /\+[0-9]+\+[0-9]+$/ { split($3, m, /[\/x+]/)
        if (!first) first = m[5] " " m[6]; if ($2 ~ /^\+?\*/) { print m[5], m[6]; found = 1; exit } }
        END { if (!found && first) print first }')
    [ $# -eq 2 ] || { echo "no monitor at all" >&2; exit 1; }
    echo "$@"
}
