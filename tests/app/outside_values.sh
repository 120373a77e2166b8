#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Values from outside the real program, on an X server with no window
# manager. A QT_SCALE_FACTOR the toolkit cannot draw at (not a number, zero
# or less, or one at which the window fits no screen) is set aside with one
# line on stderr, and the window opens at the screen's scale, gives sheets
# and ends on Esci; one it can draw at is used, and nothing said. Frame
# extents that another program writes on the window, where no window
# manager has a frame, leave it centred.
# usage: outside_values.sh PROGRAM CHECK_SHEET   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../../tools/program.sh"
program=$1
check_sheet=$2
work=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT

size() { geometry_of "$window" && echo "${gw}x${gh}"; }
at() { geometry_of "$window" && echo "$gx,$gy"; }
a_sheet() { # cmd30, then what the text area holds
    click_at 40 72
    sheet_shown "$check_sheet" 30 | "$check_sheet" 30 >/dev/null || { echo "no right sheet"; exit 1; }
}

# value, the window's size, and whether it is set aside; the screen is
# 1280 x 1024.
while read -r value expected aside; do
    export QT_SCALE_FACTOR="$value"
    start_program "$program" 2>"$work/stderr"
    unset QT_SCALE_FACTOR
    got=$(size)
    echo "QT_SCALE_FACTOR=\"$value\": a window of $got"
    [ "$got" = "$expected" ] || { echo "the window is not $expected"; exit 1; }
    a_sheet
    press_esci
    expect_exit_0 "Esci" >/dev/null || { echo "Esci did not end it with status 0"; exit 1; }
    echo "said: $(cat "$work/stderr")"
    if [ "$aside" = yes ]; then
        [ "$(wc -l <"$work/stderr")" -eq 1 ] &&
            grep -q "^tramela: .*QT_SCALE_FACTOR \"$value\".*si usa la scala dello schermo\.$" "$work/stderr" ||
            { echo "not one line saying the scale is set aside"; exit 1; }
    else
        [ ! -s "$work/stderr" ] || { echo "something said of a scale that was used"; exit 1; }
    fi
done <<'VALUES'
-1 329x281 yes
0 329x281 yes
abc 329x281 yes
nan 329x281 yes
1e9 329x281 yes
100 329x281 yes
4 329x281 yes
2 658x562 no
3 987x843 no
VALUES

# Frame extents that no frame can have, written where there is no window
# manager; a sheet asked for after each is seen by the program after it.
start_program "$program" 2>"$work/stderr"
centred=$(at)
for extents in 0,0,5000,0 4294967295,4294967295,4294967295,4294967295 4294967295,1,0,0; do
    xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$extents"
    a_sheet
    echo "_NET_FRAME_EXTENTS $extents: the window at $(at)"
    [ "$(at)" = "$centred" ] || { echo "the window moved from $centred"; exit 1; }
done
press_esci
expect_exit_0 "Esci"
[ ! -s "$work/stderr" ] || { echo "the program said:"; cat "$work/stderr"; exit 1; }
