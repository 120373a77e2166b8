#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Values from outside the real program, on an X server with no window
# manager. A scale, from any of the sources the toolkit reads, at which the
# window cannot be drawn (not a number, zero or less), would be too small
# to read, or fits no screen, is set aside with one line on stderr naming
# it, and the window opens at the screen's scale, gives sheets and ends on
# Esci; one it can draw at is used, and nothing said. Frame
# extents that another program writes on the window, where no window
# manager has a frame, leave it centred; so do those that no frame on this
# screen can have, and none moves it once it has been moved.
# usage: outside_values.sh PROGRAM CHECK_SHEET   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../support/program.sh"
program=$1
check_sheet=$2
work=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT

size() { size_of "$window"; }
# The designed window at a whole scale: "3x" is 987x843.
designed=$(design form)
scaled() { echo "$((${designed% *} * ${1%x}))x$((${designed#* } * ${1%x}))"; }
at() { geometry_of "$window" | awk '{ print $1 "," $2 }'; }
a_sheet() { # cmd30, then what the text area holds
    click_at $(middle_of cmd30)
    sheet_shown "$check_sheet" 30 | "$check_sheet" 30 >/dev/null || { echo "no right sheet"; exit 1; }
}

# source, value, the window's scale, and whether it is set aside; the
# screen is 1280 x 1024. Xft.dpi is the desktop's, on the X server.
while read -r source value scale aside; do
    expected=$(scaled "$scale")
    if [ "$source" = Xft.dpi ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$value")"
    else
        export "$source=$value"
    fi
    start_program "$program" 2>"$work/stderr"
    [ "$source" = Xft.dpi ] || unset "$source"
    xprop -root -remove RESOURCE_MANAGER
    got=$(size)
    echo "$source=\"$value\": a window of $got"
    [ "$got" = "$expected" ] || { echo "the window is not $expected"; exit 1; }
    a_sheet
    press_esci
    expect_exit_0 "Esci" >/dev/null || { echo "Esci did not end it with status 0"; exit 1; }
    echo "said: $(cat "$work/stderr")"
    if [ "$aside" = yes ]; then
        [ "$(wc -l <"$work/stderr")" -eq 1 ] &&
            grep -q "^tramela: .*$source \"$value\".*si usa la scala dello schermo\.$" "$work/stderr" ||
            { echo "not one line saying the scale is set aside"; exit 1; }
    else
        [ ! -s "$work/stderr" ] || { echo "something said of a scale that was used"; exit 1; }
    fi
done <<'VALUES'
QT_SCALE_FACTOR -1 1x yes
QT_SCALE_FACTOR 0 1x yes
QT_SCALE_FACTOR abc 1x yes
QT_SCALE_FACTOR nan 1x yes
QT_SCALE_FACTOR 1e9 1x yes
QT_SCALE_FACTOR 100 1x yes
QT_SCALE_FACTOR 4 1x yes
QT_SCALE_FACTOR 0.001 1x yes
QT_SCALE_FACTOR 1e-10 1x yes
QT_SCALE_FACTOR 2 2x no
QT_SCALE_FACTOR 3 3x no
QT_SCREEN_SCALE_FACTORS 0.001 1x yes
QT_SCREEN_SCALE_FACTORS 50 1x yes
QT_SCREEN_SCALE_FACTORS 2 2x no
QT_FONT_DPI 100000 1x yes
QT_FONT_DPI 1000 1x yes
QT_FONT_DPI 192 2x no
Xft.dpi 400 1x yes
Xft.dpi 20 1x yes
Xft.dpi 192 2x no
VALUES

# Two sources, the one that does not fit named: not the one at scale 1.
export QT_SCREEN_SCALE_FACTORS=4 QT_SCALE_FACTOR=1
start_program "$program" 2>"$work/stderr"
unset QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR
echo "QT_SCREEN_SCALE_FACTORS=4 QT_SCALE_FACTOR=1: a window of $(size); said: $(cat "$work/stderr")"
[ "$(size)" = "$(scaled 1x)" ] && [ "$(wc -l <"$work/stderr")" -eq 1 ] &&
    grep -q 'QT_SCREEN_SCALE_FACTORS "4"' "$work/stderr" || { echo "not the right window and line"; exit 1; }
press_esci
expect_exit_0 "Esci"

# Frame extents that no frame can have, written where there is no window
# manager; a sheet asked for after each is seen by the program after it.
start_program "$program" 2>"$work/stderr"
centred=$(at)
for extents in 0,0,5000,0 4294967295,4294967295,4294967295,4294967295 4294967295,1,0,0; do
    xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$extents"
    a_sheet
    echo "_NET_FRAME_EXTENTS $extents: the window at $(at)"
    [ "$(at)" = "$centred" ] || { echo "the window moved from $centred"; exit 1; }
done
press_esci
expect_exit_0 "Esci"
[ ! -s "$work/stderr" ] || { echo "the program said:"; cat "$work/stderr"; exit 1; }

# A window manager in name only (the root names itself as one) that writes
# frames no window can have around it on this screen, frames of more or
# fewer than four numbers, and, once the window has been moved, a frame it
# could have: none of them moves the window.
# xprop writes no property of type WINDOW, which the claim must be.
/usr/bin/python3 - <<'CLAIM'
import ctypes
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                              ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
root = ctypes.c_ulong(x.XDefaultRootWindow(display))
XA_WINDOW, PROP_MODE_REPLACE = 33, 0
x.XChangeProperty(display, root.value, x.XInternAtom(display, b"_NET_SUPPORTING_WM_CHECK", 0), XA_WINDOW, 32,
                  PROP_MODE_REPLACE, ctypes.byref(root), 1)
x.XCloseDisplay(display)
CLAIM
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "no claim on the root"; exit 1; }
start_program "$program" 2>"$work/stderr"
centred=$(at)
for extents in 1279,0,1023,0 0,1279,0,1023 4,4,20,4,0 \
    "$(awk 'BEGIN { for (i = 0; i < 64; i++) printf "%s4", i ? "," : "" }')" 4,4,20; do
    xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$extents"
    a_sheet
    echo "_NET_FRAME_EXTENTS $extents: the window at $(at)"
    [ "$(at)" = "$centred" ] || { echo "the window moved from $centred"; exit 1; }
done
xdotool windowmove "$window" 10 10
moved() { [ "$(at)" = 10,10 ]; }
until_true "move to 10,10" moved
xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 4,4,20,4
a_sheet
echo "moved to 10,10; after _NET_FRAME_EXTENTS 4,4,20,4 at $(at)"
moved || { echo "the window moved from where it was put"; exit 1; }
press_esci
expect_exit_0 "Esci"
[ ! -s "$work/stderr" ] || { echo "the program said:"; cat "$work/stderr"; exit 1; }
