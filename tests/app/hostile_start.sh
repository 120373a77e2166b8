#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started as a hostile environment starts it, on an X
# server with no window manager: a display that accepts the connection and
# never answers ends it with one line and status 1 within the bound, or is
# passed over for the next one offered; a closed, gone or full stderr costs
# it nothing; started through the dynamic loader, and with the toolkit's
# options, it starts its toolkit again with the whole command line; and the
# toolkit's display messages the user turns on all reach stderr; on the
# offscreen platform, a scale set aside costs it nothing; GNOME's settings
# from nowhere cost it no word.
# usage: hostile_start.sh PROGRAM BARE_WINDOW   (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../support/program.sh"
program=$1
bare=$2
work=$(mktemp -d)
trap 'kill $app $silent 2>/dev/null || true; rm -rf "$work"' EXIT

# Sockets that take a connection and never read it: an X server (abstract,
# as libxcb tries first) at the first display number no other server has,
# and a Wayland compositor "silent".
python3 -c '
import os, signal, socket, sys
x = socket.socket(socket.AF_UNIX)
for number in range(4242, 5242):
    try:
        x.bind("\0/tmp/.X11-unix/X%d" % number)
        break
    except OSError:
        pass
x.listen(8)
w = socket.socket(socket.AF_UNIX); w.bind(sys.argv[1] + "/silent"); w.listen(8)
with open(sys.argv[1] + "/listening.new", "w") as ready:
    ready.write(":%d" % number)
os.rename(sys.argv[1] + "/listening.new", sys.argv[1] + "/listening")
signal.pause()' "$XDG_RUNTIME_DIR" &
silent=$!
until_true "silent sockets" test -e "$XDG_RUNTIME_DIR/listening"
silent_x=$(cat "$XDG_RUNTIME_DIR/listening")

# An X server that never answers: the line, status 1, within the 10 s
# bound and a margin for a loaded machine.
status=0
timeout 30 env -u WAYLAND_DISPLAY DISPLAY="$silent_x" "$program" 2>"$work/stderr" || status=$?
echo "an X server at $silent_x that never answers: status $status, said: $(cat "$work/stderr")"
[ "$status" -eq 1 ] && [ "$(wc -l <"$work/stderr")" -eq 1 ] &&
    grep -q '^tramela: lo schermo X11 non risponde da 10 secondi;' "$work/stderr" ||
    { echo "not status 1 and the one line"; exit 1; }

# A KDE session whose compositor never answers: X11, the second offered.
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE WAYLAND_DISPLAY=silent
start_program "$program" 2>"$work/stderr"
unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP WAYLAND_DISPLAY
echo "a compositor that never answers, X11 beside it: window $window, said: $(cat "$work/stderr")"
[ "$(cat "$work/stderr")" = "tramela: lo schermo Wayland non risponde da 10 secondi; si usa quello X11." ] ||
    { echo "not the one line"; exit 1; }
press_esci
expect_exit_0 "Esci"

# A GNOME session whose settings name a backend that does not exist: GIO's
# own English warning, as the program reads whether mutter centres new
# windows, is not said. (With no session bus here, Qt 6.8's GNOME theme
# says so in lines of its own, which no GNOME session would see.)
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=silent GSETTINGS_BACKEND=nonexistent
start_program "$program" 2>"$work/stderr"
unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP WAYLAND_DISPLAY GSETTINGS_BACKEND
echo "GNOME with GSETTINGS_BACKEND=nonexistent: window $window, said: $(cat "$work/stderr")"
! grep -E 'GLib|GIO|GSETTINGS' "$work/stderr" || { echo "GIO's warning said"; exit 1; }
press_esci
expect_exit_0 "Esci"

# stderr closed, a pipe whose reader has gone, a full disk: the window
# opens all the same, a scale set aside or not, at the screen's scale.
cat >"$work/no-reader" <<'SCRIPT'
#!/usr/bin/python3
import os, sys
read, write = os.pipe()
os.close(read)
os.dup2(write, 2)
os.execv(sys.argv[1], sys.argv[1:])
SCRIPT
cat >"$work/closed" <<SCRIPT
#!/bin/sh
exec "\$@" 2>&-
SCRIPT
cat >"$work/full" <<SCRIPT
#!/bin/sh
exec "\$@" 2>/dev/full
SCRIPT
chmod +x "$work/no-reader" "$work/closed" "$work/full"
for way in closed no-reader full; do
    for value in abc 4 2; do
        printf '#!/bin/sh\nQT_SCALE_FACTOR=%s exec "%s" "%s"\n' "$value" "$work/$way" "$program" >"$work/start"
        chmod +x "$work/start"
        start_program "$work/start"
        size=$(size_of "$window")
        echo "stderr $way, QT_SCALE_FACTOR=$value: a window of $size"
        set -- $(design form)
        expected="${1}x${2}"
        [ "$value" != 2 ] || expected="$(($1 * 2))x$(($2 * 2))"
        [ "$size" = "$expected" ] || { echo "not $expected"; exit 1; }
        press_esci
        expect_exit_0 "Esci" >/dev/null
    done
    status=0
    env -u DISPLAY "$work/$way" "$program" || status=$?
    echo "stderr $way, no display: status $status"
    [ "$status" -eq 1 ] || exit 1
done

# Through the loader, with a scale the window fits no screen at, the
# toolkit's -platform option and a QT_QPA_PLATFORM it overrides: started
# again with the whole command line, on X11.
loader=$(find /lib64 /lib /usr/lib -maxdepth 2 -name 'ld-linux*.so.*' 2>/dev/null | head -n 1)
printf '#!/bin/sh\nQT_SCALE_FACTOR=4 QT_QPA_PLATFORM=nessuna exec "%s" "%s" -platform xcb\n' "$loader" "$program" \
    >"$work/start"
start_program "$work/start" 2>"$work/stderr"
size=$(size_of "$window")
echo "through $loader with -platform xcb: a window of $size, said: $(cat "$work/stderr")"
[ "$size" = "$(design form | tr ' ' x)" ] && [ "$(wc -l <"$work/stderr")" -eq 1 ] || { echo "not the window and one line"; exit 1; }
press_esci
expect_exit_0 "Esci"

# The display's messages the user turns on: every kind a bare window
# prints comes from the program too.
categories() { grep -o '^qt\.qpa[a-z.]*' "$1" | sort -u; }
for who in bare tramela; do
    export QT_LOGGING_RULES='qt.qpa.*=true'
    if [ $who = bare ]; then
        "$bare" 2>"$work/$who" &
        app=$!
        timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name '^bare$' >/dev/null
        kill "$app"
        wait "$app" || true
        app=""
    else
        start_program "$program" 2>"$work/$who"
        press_esci
        expect_exit_0 "Esci" >/dev/null
    fi
    unset QT_LOGGING_RULES
    echo "$who, with qt.qpa.*=true: $(wc -l <"$work/$who") lines of $(categories "$work/$who" | tr '\n' ' ')"
done
categories "$work/tramela" >"$work/ours"
missing=$(categories "$work/bare" | comm -23 - "$work/ours")
[ -z "$missing" ] || { echo "the program did not pass on: $missing"; exit 1; }

# The offscreen platform, which answers as X11 with no connection, and a
# scale that does not fit: the line, then the window drawn (the toolkit's
# painting log says when), and the program running on.
QT_LOGGING_RULES='qt.widgets.painting=true' QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=40 \
    "$program" 2>"$work/offscreen" &
app=$!
drawn() { grep -q 'Painting and flushing dirty top level' "$work/offscreen" || ! kill -0 "$app" 2>/dev/null; }
until_true "the window drawn on the offscreen platform" drawn
kill -0 "$app" 2>/dev/null || { wait "$app" || echo "offscreen, QT_SCALE_FACTOR=40: ended with status $?"; exit 1; }
kill "$app"
wait "$app" 2>/dev/null || true
app=""
line=$(grep '^tramela:' "$work/offscreen")
echo "offscreen, QT_SCALE_FACTOR=40: $line; drawn, running"
[ "$line" = 'tramela: con QT_SCALE_FACTOR "40" la finestra non entra in nessuno schermo; si usa la scala dello schermo.' ] ||
    { echo "not the one line"; exit 1; }
