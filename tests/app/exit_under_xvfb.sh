#!/bin/sh
# Starts the real program on its own X server, waits for its window,
# presses KEYS and expects the program to end by itself with status 0.
# usage: exit_under_xvfb.sh PROGRAM KEYS...
set -eu
program=$1
shift

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
i=0
until [ -s "$work/display" ]; do
    i=$((i + 1))
    [ $i -le 200 ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
export XDG_RUNTIME_DIR="$work"

"$program" &
app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tramela 30 - 100$' | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; exit 1; }
# What a task bar reads: the program's class and its icon.
props=$(xprop -id "$window" WM_CLASS _NET_WM_ICON | head -n 3)
echo "$props" | grep -q 'WM_CLASS(STRING) = "tramela", "tramela"' || { echo "$props"; exit 1; }
echo "$props" | grep -q 'Icon (32 x 32)' || { echo "$props"; exit 1; }

# With no window manager nothing gives the window the focus but us.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers "$@"

i=0
while kill -0 "$app" 2>/dev/null; do
    i=$((i + 1))
    [ $i -le 100 ] || { echo "the program did not end after: $*"; exit 1; }
    sleep 0.05
done
status=0
wait "$app" || status=$?
app=""
echo "exit status after $*: $status"
[ "$status" -eq 0 ]
