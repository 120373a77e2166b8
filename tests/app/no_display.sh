#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where no display can be opened, or the platform asked for does not exist,
# the program says so in one line and exits with status 1.
# usage: no_display.sh PROGRAM
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check WHAT EXPECTED ENV-ARGS...: one line matching EXPECTED, status 1.
check() {
    what=$1
    expected=$2
    shift 2
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@" "$program" >"$work/out" 2>&1 || status=$?
    lines=$(wc -l <"$work/out")
    echo "$what: status $status, $lines line(s): $(cat "$work/out")"
    [ "$status" -eq 1 ] || exit 1
    [ "$lines" -eq 1 ] || exit 1
    grep -q "$expected" "$work/out" || exit 1
}
check "no DISPLAY" 'nessuno schermo' env -u DISPLAY
check "DISPLAY with no server" 'nessuno schermo' env DISPLAY=:99999
check "a platform that does not exist" '"nessuna".*QT_QPA_PLATFORM' env QT_QPA_PLATFORM=nessuna

