#!/bin/sh
# The real program under a real window manager: its outer frame opens
# centred on the whole screen, and the frame's close button ends it with
# status 0.
# usage: under_window_manager.sh PROGRAM
set -eu
program=$1
screen_w=1280
screen_h=1024

work=$(mktemp -d)
xvfb=""
wm=""
app=""
cleanup() {
    for pid in $app $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY XDG_RUNTIME_DIR="$work" HOME="$work"
openbox >"$work/wm.log" 2>&1 &
wm=$!
# The window manager is ready once it has claimed the screen.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -le 200 ] || { echo "no window manager"; cat "$work/wm.log"; exit 1; }
    sleep 0.05
done

"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tramela 30 - 100$' | head -n 1)
[ -n "$window" ] || { echo "no window appeared"; exit 1; }
sleep 1 # let the window settle where the program puts it

extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
set -- $extents
left=$1 right=$2 top=$3 bottom=$4
x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $NF}')
y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $NF}')
w=$(xwininfo -id "$window" | awk '/Width:/ {print $NF}')
h=$(xwininfo -id "$window" | awk '/Height:/ {print $NF}')
frame_x=$((x - left)) frame_y=$((y - top))
frame_w=$((w + left + right)) frame_h=$((h + top + bottom))
echo "frame ${frame_w}x${frame_h} at ${frame_x},${frame_y} on a ${screen_w}x${screen_h} screen"
# Twice the gap on each side differ by at most one pixel (halves are not rounded).
dx=$((2 * frame_x + frame_w - screen_w)) dy=$((2 * frame_y + frame_h - screen_h))
[ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] || { echo "the frame is not centred"; exit 1; }

# The close button sits at the right end of the title bar.
xdotool mousemove $((frame_x + frame_w - 10)) $((frame_y + top / 2)) click 1
i=0
while kill -0 "$app" 2>/dev/null; do
    i=$((i + 1)); [ $i -le 100 ] || { echo "closing the frame did not end the program"; exit 1; }
    sleep 0.05
done
status=0
wait "$app" || status=$?
app=""
echo "exit status after closing the frame: $status"
[ "$status" -eq 0 ]
