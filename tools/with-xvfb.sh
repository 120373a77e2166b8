#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own (Xvfb, 1280 x 1024), with
# DISPLAY, XDG_RUNTIME_DIR and HOME in a scratch folder; ends the server
# after it and passes on the command's exit status. DESKTOP_SCREENS=2 in
# the environment: two monitors of 1280 x 1024 side by side, as RandR
# tells them.
# usage: tools/with-xvfb.sh COMMAND [ARGS...]
set -eu
work=$(mktemp -d)
# -noreset: the server carries on as it is when its last client leaves; a
# reset then, while the next program connects, left that program waiting
# for ever. -nolisten unix: only the abstract socket, which no other server
# starting at the same time can unlink and take over, as it can a socket
# file.
screens=${DESKTOP_SCREENS:-1}
Xvfb -displayfd 3 -screen 0 $((1280 * screens))x1024x24 -nolisten tcp -nolisten unix -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
i=0
until [ -s "$work/display" ]; do
    i=$((i + 1))
    [ $i -le 200 ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
if [ "$screens" -gt 1 ]; then
    xrandr --setmonitor left 1280/325x1024/260+0+0 screen >/dev/null
    xrandr --setmonitor right 1280/325x1024/260+1280+0 none >/dev/null
fi
status=0
XDG_RUNTIME_DIR="$work" HOME="$work" "$@" || status=$?
if [ $status -ne 0 ] && [ -s "$work/xvfb.log" ]; then
    echo "--- Xvfb's log"
    cat "$work/xvfb.log"
fi
exit $status
