#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On an X server with no window manager: what a task bar reads of the real
# program's window, its class and its icon, drawn at 32 x 32 and given at
# 64 and 128 too, for dense screens.
# usage: shows_class_and_icon.sh PROGRAM   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../support/program.sh"

start_program "$1"
props=$(xprop -id "$window" WM_CLASS _NET_WM_ICON | grep -E '^WM_CLASS|Icon \(')
echo "$props"
echo "$props" | grep -q 'WM_CLASS(STRING) = "tramela", "tramela"' || exit 1
for size in 32 64 128; do
    echo "$props" | grep -q "Icon ($size x $size)" || { echo "no $size x $size icon"; exit 1; }
done
focus_window
xdotool key --clearmodifiers Escape
expect_exit_0 Escape
