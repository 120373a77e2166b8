#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a monitor smaller than its window, or made so by a
# scale: the top-left corner of its outer frame, and with it the title
# bar, is on that monitor, at its corner, however far the window reaches
# past it; Escape still ends it (Esci may be off the desktop).
# usage: small_screen.sh PROGRAM   (run by tools/with-desktop.sh openbox,
# with DESKTOP_SCREENS=2: a desktop of 2560x1024)
set -eu
. "$(dirname "$0")/../support/program.sh"
program=$1

# what, the small monitor in place of the right one (xrandr's
# W/MMxH/MM+X+Y), the pointer on it, and QT_SCALE_FACTOR
while read -r what monitor pointer_x pointer_y scale; do
    xrandr --delmonitor right >/dev/null 2>&1 || true
    xrandr --setmonitor right "$monitor" none >/dev/null
    xdotool mousemove "$pointer_x" "$pointer_y"
    # shellcheck disable=SC2046
    set -- $(monitor_at "$pointer_x" "$pointer_y")
    [ $# -eq 4 ] || exit 1
    screen_x=$1 screen_y=$2
    QT_SCALE_FACTOR=$scale start_program "$program"
    # shellcheck disable=SC2046
    set -- $(frame_settled "$window")
    [ $# -eq 12 ] || exit 1
    echo "$what: the frame ${3}x$4 at $1,$2, on the monitor $monitor"
    # Within one of the window's pixels of the corner: the frame's margins
    # are rounded to them.
    dx=$(($1 - screen_x)) dy=$(($2 - screen_y))
    [ "$dx" -ge 0 ] && [ "$dy" -ge 0 ] && [ "$dx" -le "$scale" ] && [ "$dy" -le "$scale" ] ||
        { echo "the frame's top-left is not at the monitor's, $screen_x,$screen_y"; exit 1; }
    focus_window
    xdotool key Escape
    expect_exit_0 "Escape"
done <<'MONITORS'
200x150_in_the_desktop's_corner 200/50x150/40+2360+874 2400 900 1
640x480_at_scale_2 640/160x480/120+1280+0 1300 100 2
MONITORS
