#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On an X server with no window manager: the real program's window shows
# the program's class and icon, and KEYS end the program with status 0.
# usage: ends_on_keys.sh PROGRAM KEYS...   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../../tools/program.sh"
program=$1
shift

start_program "$program"
# What a task bar reads: the program's class and its icon, drawn at 32 x 32
# and given at 64 and 128 too, for dense screens.
props=$(xprop -id "$window" WM_CLASS _NET_WM_ICON | grep -E '^WM_CLASS|Icon \(')
echo "$props"
echo "$props" | grep -q 'WM_CLASS(STRING) = "tramela", "tramela"' || exit 1
for size in 32 64 128; do
    echo "$props" | grep -q "Icon ($size x $size)" || exit 1
done

# With no window manager nothing gives the window the focus but us.
focus_window
xdotool key --clearmodifiers "$@"
expect_exit_0 "$*"
