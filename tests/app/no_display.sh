#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where no display can be opened, the program says so in one line and
# exits with status 1.
# usage: no_display.sh PROGRAM
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
    what=$1
    shift
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@" "$program" >"$work/out" 2>&1 || status=$?
    lines=$(wc -l <"$work/out")
    echo "$what: status $status, $lines line(s): $(cat "$work/out")"
    [ "$status" -eq 1 ] || exit 1
    [ "$lines" -eq 1 ] || exit 1
    grep -q 'nessuno schermo' "$work/out" || exit 1
}
check "no DISPLAY" env -u DISPLAY
check "DISPLAY with no server" env DISPLAY=:99999
