#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the real window under Xvfb, after a click on one limit
# button, as a person would see it.
# usage: tools/screenshot.sh OUTPUT.png [SCALE] [BUTTON]
# BUTTON is the index of a limit button, 0 for cmd30 to 7 for cmd100.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${TRAMELA_ON_XVFB:-}" ]; then
    TRAMELA_ON_XVFB=1 exec "$here/tools/with-xvfb.sh" "$0" "$@"
fi
out=$1
scale=${2:-1}
button=${3:-7}
export TRAMELA_DESIGN="${TRAMELA_DESIGN:-$here/build/tests/design.txt}"
. "$here/tests/support/program.sh"

export QT_SCALE_FACTOR="$scale"
start_program "$here/build/tramela"
focus_window
# Tab to the button, Space to press it.
i=0
while [ $i -lt "$button" ]; do xdotool key Tab; i=$((i + 1)); done
xdotool key space
sleep 0.5
import -window "$window" "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
