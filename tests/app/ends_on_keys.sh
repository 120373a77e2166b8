#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On an X server with no window manager: KEYS end the real program with
# status 0.
# usage: ends_on_keys.sh PROGRAM KEYS...   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../support/program.sh"
program=$1
shift

start_program "$program"
# With no window manager nothing gives the window the focus but us.
focus_window
xdotool key --clearmodifiers "$@"
expect_exit_0 "$*"
