#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as built, tried under Wine as a teacher would use
# it: installed silently into a fresh Wine, the program opened at the
# screen's DPI, every button pressed from the keyboard and its sheet read
# back through the clipboard, the context menu read, the program ended
# three ways, and the whole taken out again.
# usage: installed.sh INSTALLER VERSION WINDOW_PROBE.exe CHECK_SHEET DPI
#        (run by tools/with-xvfb.sh)
set -eu
. "$(dirname "$0")/../support/program.sh"
installer=$1
version=$2
probe=$3
check=$4
dpi=$5

# Mono and Gecko are not installed: nothing is downloaded.
export WINEPREFIX="$HOME/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
folder="$WINEPREFIX/drive_c/Program Files/tramela"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/tramela.lnk"
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tramela'
title="Tramela 30 - 100"
fail() {
    printf "installed (%s dpi): %s\n" "$dpi" "$*" >&2
    said_why=1
    exit 1
}
said_why=""
# Wine's server outlives its programs for a while, writing the prefix:
# ended here, before the folder goes, and whatever was left running with
# it.
trap 'status=$?
[ $status -eq 0 ] || [ -n "$said_why" ] || echo "installed ($dpi dpi): a step failed with status $status" >&2
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
exit $status' EXIT

wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# Wine draws the frame itself, as Windows does, with no window manager.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null
wineserver -w

wine "$installer" /S
wineserver -w
[ -f "$folder/tramela.exe" ] || fail "no tramela.exe under Program Files"
[ -f "$shortcut" ] || fail "no Start menu entry"
# The entry read once, whole, and again until it holds EstimatedSize,
# the installer's last write, for at most 20 s: a run on CI once read
# the name as something else and, a moment later, right. A failure shows
# what reg said.
deadline=$(($(date +%s) + 20))
until listing=$(wine reg query "$entry" 2>&1 | tr -d '\r') && printf "%s\n" "$listing" | grep -q '^ *EstimatedSize '; do
    [ "$(date +%s)" -lt $deadline ] || fail "programs list: no entry; reg said: $listing"
    sleep 0.2
done
value() { printf "%s\n" "$listing" | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
[ "$(value DisplayName)" = "tramela" ] || fail "programs list: name '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "programs list: version '$(value DisplayVersion)'"
[ "$(value Publisher)" = "The tramela developers" ] || fail "programs list: publisher '$(value Publisher)'"
[ "$(value DisplayIcon)" = 'C:\Program Files\tramela\tramela.exe,0' ] || fail "programs list: icon '$(value DisplayIcon)'"
[ $(($(value EstimatedSize))) -gt 1000 ] || fail "programs list: size '$(value EstimatedSize)'"

x_window_named() { xwindow=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1) && [ -n "$xwindow" ]; }
# The program started from its folder; waits until Windows shows its
# window, reads where, and gives it the keyboard.
start() {
    wine "C:\\Program Files\\tramela\\tramela.exe" &
    pid=$!
    wine "$probe" "$title" 60 >"$HOME/probe" || fail "no window: $(xwininfo -root -tree | grep -c 'tramela.exe') X windows of tramela.exe"
    geometry=$(tr -d '\r' <"$HOME/probe")
    # The X window may take its title a moment after Windows shows it.
    until_true "X window of that title" x_window_named
    xdotool windowfocus --sync "$xwindow" || fail "the X window took no focus"
}
# The program gone within 30 s, with the status given (0 unless told).
expect_exit() {
    i=0
    while kill -0 "$pid" 2>/dev/null; do
        i=$((i + 1))
        [ $i -le 300 ] || fail "$1 did not end the program"
        sleep 0.1
    done
    status=0
    wait "$pid" || status=$?
    [ $status -eq "${2:-0}" ] || fail "$1 ended it with status $status"
}
field() { echo "$geometry" | sed -n "s/^$1 //p" | cut -d' ' -f"$2"; }

start
echo "$geometry"
# The window itself is the design's size at 96 dpi, in proportion at
# others; its frame, as Windows reports it, in the middle of the monitor,
# within a pixel.
set -- $(design form)
[ "$(field client 3)x$(field client 4)" = "$(($1 * dpi / 96))x$(($2 * dpi / 96))" ] ||
    fail "window of $(field client 3)x$(field client 4)"
for axis in "1 3" "2 4"; do
    set -- $axis
    off=$((2 * $(field window "$1") + $(field window "$2") - 2 * $(field monitor "$1") - $(field monitor "$2")))
    [ ${off#-} -le 2 ] || fail "frame not centred: $geometry"
done
# What the X server shows is that frame.
xgeometry=$(xdotool getwindowgeometry --shell "$xwindow" | tr '\n' ' ')
[ "$xgeometry" = "WINDOW=$xwindow X=$(field window 1) Y=$(field window 2) WIDTH=$(field window 3) HEIGHT=$(field window 4) SCREEN=0 " ] ||
    fail "X shows $xgeometry"

# Focus starts on "Entro il 30"; Tab goes round the buttons in order, then
# Esci, then the text, then back to the first. Each button's sheet is read
# through the clipboard, from the text, and is new.
copied() { sheet=$(xclip -o -selection clipboard 2>/dev/null) && [ "$sheet" != "nessuna copia" ]; }
previous=""
for k in 0 1 2 3 4 5 6 7; do
    limit=$(((k + 3) * 10))
    xdotool key space
    xdotool key --repeat $((9 - k)) Tab
    printf 'nessuna copia' | xclip -selection clipboard -i
    xdotool key ctrl+a ctrl+c
    until_true "copy of the sheet of $limit" copied
    echo "$sheet" | "$check" "$limit" || fail "button $limit: not a sheet within $limit"
    [ "$sheet" != "$previous" ] || fail "button $limit: the same sheet again"
    previous=$sheet
    # From the text back round to the next button.
    [ $k -lt 7 ] || break
    xdotool key --repeat $((k + 2)) Tab
done

# The text's context menu, read as a person reads it.
xdotool key shift+F10
menu_shown() {
    menu=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "tramela": ("tramela.exe".*/\1/p' | head -n 1)
    [ -n "$menu" ]
}
until_true "context menu" menu_shown
# Read at the size of 288 dpi, in black on white, without its border;
# how dark a grey counts as ink depends on how the text was smoothed,
# which differs between Wine's versions: each reading is tried, and one
# must find every word.
english=""
menu_read() {
    import -window "$menu" "$HOME/menu.png"
    for ink in 85 70 60; do
        convert "$HOME/menu.png" -resize $((100 * 288 / dpi))% -colorspace Gray -shave 2x2 -threshold $ink% \
            -bordercolor white -border 30 "$HOME/read.png"
        words=$(tesseract "$HOME/read.png" stdout 2>/dev/null | tr '\n' ' ')
        echo "menu ($ink%): $words"
        for word in Undo Cut Copy Paste Delete Select; do
            case $words in *"$word"*) english=$words && return 0 ;; esac
        done
        missing=""
        for word in Annulla Rifai Taglia Copia Incolla Elimina "Seleziona tutto"; do
            case $words in *"$word"*) ;; *) missing="$missing '$word'" ;; esac
        done
        [ -n "$missing" ] || return 0
    done
    return 1
}
# The window is there before the toolkit has drawn it: read again until
# it holds words, Italian or English, ten times at most.
tries=0
until menu_read; do
    tries=$((tries + 1))
    [ $tries -lt 10 ] || break
    sleep 0.2
done
[ -z "$english" ] || fail "menu in English: $english"
[ -z "$missing" ] || fail "menu without$missing: $words"
# The first Escape closes the menu; the second, once it is gone from the
# screen, reaches the window: sent at once, it may find the menu still
# open, and close that instead.
menu_closed() { ! xwininfo -id "$menu" 2>/dev/null | grep -q 'Map State: IsViewable'; }
xdotool key Escape
until_true "the context menu closed" menu_closed
xdotool key Escape
expect_exit Escape

start
xdotool key alt+e
expect_exit Alt+E

start
xdotool key --repeat 8 Tab
xdotool key space
expect_exit Esci

# A platform asked for that Windows has not: said in Italian, status 1.
wine "C:\\Program Files\\tramela\\tramela.exe" -platform nessuna 2>"$HOME/said" >/dev/null &
pid=$!
expect_exit "-platform nessuna" 1
said=$(tr -d '\r' <"$HOME/said")
[ "$said" = 'tramela: la grafica "nessuna" chiesta da -platform non esiste; togliere -platform, o darle il valore windows.' ] ||
    fail "-platform nessuna: said '$said'"

# Its folder broken by hand, the platform plugin gone: the program says so
# in Italian and ends with 1; on standard error where it has one, started
# from a terminal; in a box, started from the Start menu.
broken='manca il modulo "windows" della grafica di Qt (platforms\qwindows.dll); installare di nuovo tramela.'
mv "$folder/platforms/qwindows.dll" "$HOME/qwindows.dll"
wine "C:\\Program Files\\tramela\\tramela.exe" 2>"$HOME/said" >/dev/null &
pid=$!
expect_exit "the broken folder" 1
said=$(tr -d '\r' <"$HOME/said")
[ "$said" = "tramela: $broken" ] || fail "broken folder: said '$said'"
wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\tramela.lnk"
wine "$probe" tramela 60 >"$HOME/probe" || fail "broken folder, from the Start menu: no box"
box=$(tr -d '\r' <"$HOME/probe")
[ "$(echo "$box" | sed -n 's/^text //p')" = "$broken" ] || fail "broken folder, from the Start menu: box says $box"
set -- $(echo "$box" | sed -n 's/^ok //p')
xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
# Gone with all its windows, on this test's own X server.
no_program_windows() { ! xwininfo -root -tree | grep -q '("tramela.exe"'; }
until_true "end of the program after OK" no_program_windows
mv "$HOME/qwindows.dll" "$folder/platforms/qwindows.dll"

wine "$folder/disinstalla.exe" /S
wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "Start menu entry left behind"
# Gone, as reg tells it, not merely unread.
gone=$(wine reg query "$entry" 2>&1 | tr -d '\r') || true
[ "$gone" = "reg: Unable to find the specified registry key" ] || fail "programs list entry left behind: $gone"
