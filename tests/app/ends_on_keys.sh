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
# What a task bar reads: the program's class and its icon.
props=$(xprop -id "$window" WM_CLASS _NET_WM_ICON | head -n 3)
echo "$props" | grep -q 'WM_CLASS(STRING) = "tramela", "tramela"' || { echo "$props"; exit 1; }
echo "$props" | grep -q 'Icon (32 x 32)' || { echo "$props"; exit 1; }

# With no window manager nothing gives the window the focus but us.
focus_window
xdotool key --clearmodifiers "$@"
expect_exit_0 "$*"
