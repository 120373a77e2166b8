#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the program's entry sets up before its window, seen from outside
the real program as it starts on an X11 desktop (tools/with-desktop.sh
openbox), in a session whose language is not Italian and that names a
Wayland display as well: it opens on X11, where it can centre itself; the
toolkit's own words (here those a screen reader reads of a button's
actions) are Italian; a message
of the toolkit's that is not about the display reaches the toolkit's own
handler, in the format QT_MESSAGE_PATTERN asks for; and Escape ends the
program with status 0.

usage: starts_as_set_up.py PROGRAM
"""
import os
import subprocess
import sys

import pyatspi

from accessible import Started, find, program_frame, x11_window

program = sys.argv[1]
env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           WAYLAND_DISPLAY="nessun-wayland", QT_STYLE_OVERRIDE="nessuno",
           QT_MESSAGE_PATTERN="tramela-test %{type}: %{message}")
env.pop("QT_QPA_PLATFORM", None)
app = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
started = Started(app, said=lambda: f": {app.stderr.read()}")
fail, until = started.fail, started.until

frame = until("window on the accessibility bus", program_frame)
window = x11_window(app.pid)
if window is None:
    fail("no X11 window of the program's")
print(f"on X11, with a Wayland display named too: window {window}")
subprocess.run(["timeout", "20", "xdotool", "windowfocus", "--sync", window], check=True)

# The toolkit's words a screen reader reads: what each of a button's
# actions does.
actions = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Entro il 30").queryAction()
described = {actions.getName(i): actions.getDescription(i) for i in range(actions.nActions)}
print(f"a button's actions, as the toolkit describes them: {described}")
if described != {"Press": "Attiva l'azione", "SetFocus": "Imposta il focus"}:
    fail("the toolkit does not speak Italian")

status = started.end("Escape", lambda: subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=20))
errors = app.stderr.read()
wanted = "tramela-test warning: QApplication: invalid style override 'nessuno' passed, ignoring it."
if wanted not in errors:
    sys.exit(f"the toolkit's message did not come in its own format; stderr was: {errors!r}")
print(f"the toolkit's message, in its own format: {wanted}")
sys.exit(0 if status == 0 else 1)
