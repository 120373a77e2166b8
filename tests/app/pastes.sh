#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes into the text area of the real program on an X server: with the
# clipboard and the primary selection empty (nobody owns them, as after a
# fresh login), Ctrl+V, Shift+Insert and a middle click change nothing and
# the program goes on; with text on the clipboard, the text is pasted.
# usage: pastes.sh PROGRAM CHECK_SHEET   (run by tools/with-xvfb.sh, with
# SELECTION_OWNER set)
set -eu
. "$(dirname "$0")/../support/program.sh"
program=$1
check_sheet=$2
work=$(mktemp -d)
xclip=""
trap 'kill $app $xclip 2>/dev/null || true; rm -rf "$work"' EXIT

# Inside the client area: cmd30 at 16,56 and cmd90 at 240,136 (73 x 33).
in_txt() { click_at 160 120; }

expect_running() {
    sleep 0.3
    kill -0 "$app" 2>/dev/null || { wait "$app" || echo "the program died after $1, status $?"; app=""; exit 1; }
}

for sheet in none cmd30; do
    for paste in "key ctrl+v" "key shift+Insert" "middle click"; do
        # The program before this one gave the clipboard up when it ended.
        wait_unowned
        start_program "$program"
        focus_window
        [ "$sheet" = none ] || click_at 40 72
        in_txt
        case $paste in
        "middle click") click_at 160 120 2 ;;
        *) xdotool key --clearmodifiers ${paste#key } ;;
        esac
        expect_running "$paste ($sheet)"
        click_at 260 150 # cmd90
        sheet_shown "$check_sheet" 90 >"$work/sheet"
        "$check_sheet" 90 <"$work/sheet" || exit 1
        echo "$paste with nothing to paste, sheet $sheet: still running, the next sheet is right"
        # Ending the program gives up what it had copied: empty again.
        press_esci
        expect_exit_0 "Esci"
    done
done

wait_unowned
printf '12 + 7=\r\n3 x 4=' | xclip -selection clipboard -i &
xclip=$!
until_true "clipboard taken by xclip" clipboard_owned
start_program "$program"
focus_window
in_txt
xdotool key --clearmodifiers ctrl+v
expect_running "a paste of text"
pasted=$(printf '12 + 7=\n3 x 4=')
got=$(sheet_shown same_as "$pasted")
[ "$got" = "$pasted" ] || { echo "pasted: $got"; exit 1; }
echo "text on the clipboard is pasted"
press_esci
expect_exit_0 "Esci"
