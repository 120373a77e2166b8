#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program natively on Wayland (tools/with-desktop.sh weston),
driven as a screen reader user would, through the accessibility bus: the
window is a frame named by its title, every limit button gives a right
sheet with the caret after the first exercise, and Esci ends the program
with status 0.

usage: on_wayland.py PROGRAM CHECK_SHEET
"""
import os
import subprocess
import sys

import pyatspi

from accessible import TITLE, Started, find, press, program_frame

program, check_sheet = sys.argv[1], sys.argv[2]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
env.pop("DISPLAY", None)
env.pop("QT_QPA_PLATFORM", None)
app = subprocess.Popen([program], env=env)
started = Started(app)
until = started.until
frame = until(f"frame named '{TITLE}'", program_frame)
print(f"a screen reader meets: {frame.getRoleName()} '{frame.name}', {frame.childCount} controls inside")
area = find(frame, pyatspi.ROLE_TEXT, "Esercizi")
if area is None:
    sys.exit("no text area 'Esercizi'")

# A press through the accessibility bus is an animated click, which lands
# a moment later: each sheet is waited for until it is a new one.
previous = ""
for limit in range(30, 101, 10):
    caption = "Entro l'80" if limit == 80 else f"Entro il {limit}"
    button = find(frame, pyatspi.ROLE_PUSH_BUTTON, caption)
    if button is None:
        sys.exit(f"no button '{caption}'")
    button.queryAction().doAction(0)
    text = area.queryText()
    sheet = until(f"a new sheet after '{caption}'",
                  lambda: (t := text.getText(0, -1)) != previous and t.count("\n") >= 29 and t)
    previous = sheet
    check = subprocess.run([check_sheet, str(limit)], input=sheet.encode(), capture_output=True)
    if check.returncode != 0:
        sys.exit(f"'{caption}': {check.stderr.decode().strip()}")
    first = sheet.split("\n", 1)[0]
    if text.caretOffset != len(first):
        sys.exit(f"'{caption}': the caret is at {text.caretOffset}, not after '{first}'")
    print(f"'{caption}': a right sheet, the caret after '{first}'")

status = started.end("Esci", lambda: press(frame, "Esci"))
sys.exit(0 if status == 0 else 1)
