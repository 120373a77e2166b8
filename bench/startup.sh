#!/bin/sh
# Runs startup_bench on a fresh X server of its own.
# usage: startup.sh STARTUP_BENCH PROGRAM BARE
set -eu
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work" "$@"
