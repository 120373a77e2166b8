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
# As Plasma's start-up tells X11 programs the scale it set. KWin runs the
# scripts of /etc/xdg/Xwayland-session.d as Xwayland starts, and one of them
# (gnome-settings-daemon's 00-xrdb) merges the system's X resources into
# the root window's, reading and writing them back while this writes: the
# scale goes in once they have ended, and is read back.
scripts_running() { grep -qs -a 'Xwayland-session\.d' /proc/[0-9]*/cmdline; }
dpi=$(cat "$XDG_RUNTIME_DIR/dpi")
if [ "$dpi" != 96 ]; then
    i=0
    while scripts_running; do
        i=$((i + 1)); [ $i -le 200 ] || { echo "KWin's Xwayland scripts did not end"; echo 1 >"$XDG_RUNTIME_DIR/status"; exit; }
        sleep 0.05
    done
    printf 'Xft.dpi:\t%s\n' "$dpi" | xrdb -nocpp -merge -
    xprop -root RESOURCE_MANAGER | grep -q "Xft.dpi:\\\\t$dpi" ||
        { echo "Xft.dpi did not stay set"; echo 1 >"$XDG_RUNTIME_DIR/status"; exit; }
fi
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done <"$XDG_RUNTIME_DIR/command"
status=0
XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE "$@" >"$XDG_RUNTIME_DIR/session.log" 2>&1 || status=$?
echo $status >"$XDG_RUNTIME_DIR/status"
