#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a desktop (tools/with-desktop.sh), through X11: its
# outer frame opens centred on the whole of the monitor the pointer is on,
# at the size the screen's scale gives it; moved by the user, it stays
# where it was put when it goes fullscreen and back; and a way out ends it
# with status 0: the frame's close button (WAY=frame) or Esci (WAY=esci).
# usage: centred.sh PROGRAM WAY [POINTER_X POINTER_Y [SCALE]]
# (the pointer at 100,100 and the window at the design's size times SCALE,
# 1 unless given). POINTER_X "untouched": the pointer is left where the X
# server put it, which tells nothing, and the window opens on the main
# monitor.
set -eu
. "$(dirname "$0")/../support/program.sh"
program=$1
way=$2
pointer_x=${3:-100} pointer_y=${4:-100}
scale=${5:-1}
designed=$(design form)
expected="$((${designed% *} * scale))x$((${designed#* } * scale))"

if [ "$pointer_x" = untouched ]; then
    # shellcheck disable=SC2046
    set -- $(main_monitor)
    [ $# -eq 2 ] || exit 1
    pointer_x=$1 pointer_y=$2
    echo "the pointer left at $(xdotool getmouselocation | cut -d' ' -f1,2)"
else
    xdotool mousemove "$pointer_x" "$pointer_y"
fi
# shellcheck disable=SC2046
set -- $(monitor_at "$pointer_x" "$pointer_y")
[ $# -eq 4 ] || exit 1
screen_x=$1 screen_y=$2 screen_w=$3 screen_h=$4
start_program "$program"
# The frame and the window, as frame_of finds them, in this test's names.
names() { frame_x=$1 frame_y=$2 frame_w=$3 frame_h=$4 w=$7 h=$8 left=$9 right=${10} top=${11} bottom=${12}; }
# shellcheck disable=SC2046
frame() { names $(frame_of "$1"); }
# shellcheck disable=SC2046
settled() { names $(frame_settled "$window"); }
fullscreen() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
not_fullscreen() { ! fullscreen; }
moved_from() { frame "$window"; [ "$frame_x,$frame_y" != "$1" ]; }

settled
echo "window ${w}x${h}, frame ${frame_w}x${frame_h} at ${frame_x},${frame_y} (margins $left $right $top $bottom;" \
    "_NET_FRAME_EXTENTS $(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')) on the monitor ${screen_w}x${screen_h} at ${screen_x},${screen_y}"
[ "${w}x${h}" = "$expected" ] || { echo "the window is not $expected"; exit 1; }
# Twice the gap on each side differ by at most one of the window's own
# pixels (halves are not rounded): two of the X server's at scale 2.
pixel=$scale
dx=$((2 * (frame_x - screen_x) + frame_w - screen_w)) dy=$((2 * (frame_y - screen_y) + frame_h - screen_h))
[ ${dx#-} -le "$pixel" ] && [ ${dy#-} -le "$pixel" ] || { echo "the frame is not centred on that monitor"; exit 1; }

# Where the user puts it, it stays, fullscreen and back.
if command -v wmctrl >/dev/null && wmctrl -m >/dev/null 2>&1; then
    centred="$frame_x,$frame_y"
    wmctrl -i -r "$window" -e "0,100,100,-1,-1"
    until_true "move" moved_from "$centred"
    settled
    moved="$frame_x,$frame_y"
    wmctrl -i -r "$window" -b add,fullscreen
    # A window manager may refuse fullscreen to a window of one size
    # (mutter does): the state is waited for a while, not required.
    i=0
    until fullscreen || [ $i -ge 40 ]; do i=$((i + 1)); sleep 0.05; done
    wmctrl -i -r "$window" -b remove,fullscreen
    until_true "end of fullscreen" not_fullscreen
    settled
    echo "moved to $moved; after fullscreen and back at $frame_x,$frame_y"
    [ "$frame_x,$frame_y" = "$moved" ] || { echo "fullscreen and back moved the window"; exit 1; }
fi

case $way in
frame) # the close button sits at the right end of the title bar
    xdotool mousemove $((frame_x + frame_w - 10)) $((frame_y + top / 2)) click 1 ;;
esci) press_esci ;;
esac
expect_exit_0 "$way"
