#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The session KWin starts for tools/desktop/start.sh kwin-wayland, with
# DISPLAY and WAYLAND_DISPLAY set: once Xwayland has a window manager, the
# scale told to X11 programs (XDG_RUNTIME_DIR/dpi), then the command
# (XDG_RUNTIME_DIR/command, an argument a line); its status goes to
# XDG_RUNTIME_DIR/status, its output to XDG_RUNTIME_DIR/session.log.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -le 200 ] || { echo "KWin's Xwayland did not start"; echo 1 >"$XDG_RUNTIME_DIR/status"; exit; }
    sleep 0.05
done
# As Plasma's start-up tells X11 programs the scale it set.
dpi=$(cat "$XDG_RUNTIME_DIR/dpi")
[ "$dpi" = 96 ] || xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done <"$XDG_RUNTIME_DIR/command"
status=0
XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE "$@" >"$XDG_RUNTIME_DIR/session.log" 2>&1 || status=$?
echo $status >"$XDG_RUNTIME_DIR/status"
