#!/bin/sh
# Takes a picture of the real window under Xvfb, after a click on one limit
# button, as a person would see it.
# usage: tools/screenshot.sh OUTPUT.png [SCALE] [BUTTON]
# BUTTON is the index of a limit button, 0 for cmd30 to 7 for cmd100.
set -eu
out=$1
scale=${2:-1}
button=${3:-7}
here=$(cd "$(dirname "$0")/.." && pwd)
program="$here/build/tramela"

work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"

QT_SCALE_FACTOR=$scale "$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tramela 30 - 100$' | head -n 1)
xdotool windowfocus --sync "$window"
# Tab to the button, Space to press it.
i=0
while [ $i -lt "$button" ]; do xdotool key Tab; i=$((i + 1)); done
xdotool key space
sleep 0.5
import -window "$window" "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
