#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A child at the real program on an X server: random clicks (left, middle,
# right, double) and keys, clipboard keys among them, with the clipboard now
# empty, now holding text. Afterwards the program still runs, and a limit
# button gives a right sheet.
# usage: random_input.sh PROGRAM CHECK_SHEET SEED EVENTS   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../support/program.sh"
program=$1
check_sheet=$2
seed=$3
events=$4
work=$(mktemp -d)
trap 'kill $app $(cat "$work/xclip" 2>/dev/null) 2>/dev/null || true; rm -rf "$work"' EXIT

start_program "$program"
focus_window

# One event a line, drawn from the seed, in the design's pixels at scale 1.
# Esci, Escape, Alt+E and Space (which presses Esci when it has the focus)
# end the program, so they are left out.
set -- $(design form) $(design cmdesci) $(design txt)
awk -v seed="$seed" -v n="$events" -v fw="$1" -v fh="$2" -v el="$3" -v et="$4" -v ew="$5" -v eh="$6" \
    -v tl="$7" -v tt="$8" -v tw="$9" -v th="${10}" 'BEGIN {
    srand(seed)
    split("Tab shift+Tab Return Delete BackSpace Up Down Home End Page_Up Page_Down Left Right", keys, " ")
    split("ctrl+a ctrl+c ctrl+x ctrl+v shift+Insert ctrl+z ctrl+shift+z ctrl+Insert shift+Delete", clip, " ")
    split("a b c 7 8 = + à è é ì ò ù € «", chars, " ")
    for (i = 0; i < n; i++) {
        r = int(rand() * 20)
        if (r < 5) {
            do { x = int(rand() * fw); y = int(rand() * fh) } while (x >= el && x <= el + ew && y >= et && y <= et + eh)
            print "click 1 " x " " y
        } else if (r < 7) print "click 2 " tl + int(rand() * tw) " " tt + int(rand() * th)
        else if (r < 8) print "click 3 " tl + int(rand() * tw) " " tt + int(rand() * th)
        else if (r < 9) print "double " tl + int(rand() * tw) " " tt + int(rand() * th)
        else if (r < 11) print "key " keys[1 + int(rand() * 13)]
        else if (r < 15) print "key " clip[1 + int(rand() * 9)]
        else if (r < 18) print "type " chars[1 + int(rand() * 15)]
        else if (r < 19) print "fill " int(rand() * 4096)
        else print "empty"
    }
}' >"$work/events"

count=0
while read -r what a b c; do
    # Once the program is gone xdotool fails too: the check below tells why.
    case $what in
    click) click_at "$b" "$c" "$a" 2>/dev/null || true ;;
    double) xdotool mousemove --window "$window" "$a" "$b" click --repeat 2 --delay 40 1 2>/dev/null || true ;;
    key) xdotool key --clearmodifiers "$a" 2>/dev/null || true ;;
    type) xdotool type --delay 0 "$a" 2>/dev/null || true ;;
    fill) # someone else copies text, CR LF and all
        kill $(cat "$work/xclip" 2>/dev/null) 2>/dev/null || true
        awk -v n="$a" 'BEGIN { while (n > 0) { printf "12 + 7=\r\nperché %d\r\n", n; n -= 20 } }' |
            xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
        echo $! >"$work/xclip" ;;
    empty) # and quits: nobody owns the clipboard
        kill $(cat "$work/xclip" 2>/dev/null) 2>/dev/null || true ;;
    esac
    count=$((count + 1))
    if ! kill -0 "$app" 2>/dev/null; then
        status=0
        wait "$app" || status=$?
        app=""
        echo "seed $seed: the program ended after $count events, status $status; last: $what $a $b $c"
        exit 1
    fi
done <"$work/events"
sleep 0.3
kill -0 "$app" 2>/dev/null || { echo "seed $seed: the program ended after $count events"; exit 1; }

# Whatever is open (a context menu) closes with a click on the title.
click_at 160 15
click_at 260 70 # cmd70
sheet_shown "$check_sheet" 70 >"$work/sheet"
"$check_sheet" 70 <"$work/sheet" || exit 1
echo "seed $seed: $count events ($(grep -c '^click 2\|shift+Insert\|ctrl+v' "$work/events") pastes or middle clicks), still running, and the next sheet is right"
press_esci
expect_exit_0 "Esci"
