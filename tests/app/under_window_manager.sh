#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real window manager: its outer frame opens
# centred on the whole screen, and the frame's close button ends it with
# status 0.
# usage: under_window_manager.sh PROGRAM   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../../tools/program.sh"
program=$1

openbox >/dev/null 2>&1 &
wm=$!
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill $wm 2>/dev/null; true' EXIT
# The window manager is ready once it has claimed the screen.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -le 200 ] || { echo "no window manager"; exit 1; }
    sleep 0.05
done

start_program "$program"
sleep 1 # let the window settle where the program puts it

screen_w=$(xwininfo -root | awk '/Width:/ {print $NF}')
screen_h=$(xwininfo -root | awk '/Height:/ {print $NF}')
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
set -- $extents
left=$1 right=$2 top=$3 bottom=$4
x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $NF}')
y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $NF}')
w=$(xwininfo -id "$window" | awk '/Width:/ {print $NF}')
h=$(xwininfo -id "$window" | awk '/Height:/ {print $NF}')
frame_x=$((x - left)) frame_y=$((y - top))
frame_w=$((w + left + right)) frame_h=$((h + top + bottom))
echo "frame ${frame_w}x${frame_h} at ${frame_x},${frame_y} on a ${screen_w}x${screen_h} screen"
# Twice the gap on each side differ by at most one pixel (halves are not rounded).
dx=$((2 * frame_x + frame_w - screen_w)) dy=$((2 * frame_y + frame_h - screen_h))
[ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] || { echo "the frame is not centred"; exit 1; }

# The close button sits at the right end of the title bar.
xdotool mousemove $((frame_x + frame_w - 10)) $((frame_y + top / 2)) click 1
expect_exit_0 "closing the frame"
