#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A child who keeps a key down on a limit button, on X with the server's
own auto-repeat (tools/with-desktop.sh openbox): Return, the keypad's Enter
and Space, each held for three seconds, give one sheet each. The sheets
are counted as the accessibility bus tells them: each one replaces the
text area's text at once.

usage: held_keys.py PROGRAM
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from accessible import Started, find, program_frame, x11_window

program = sys.argv[1]
sheets = []
focused = []


def heard(event):
    if event.type.startswith("object:text-changed:insert") and len(event.any_data or "") > 100:
        sheets.append(event.any_data)
    elif event.type.startswith("object:state-changed:focused") and event.detail1:
        focused.append(event.source.name)


# Registered before the program starts, so that its bridge sends these
# events from the first: one that learns of a listener later may not yet
# have when the first key comes, on a loaded machine.
pyatspi.Registry.registerEventListener(heard, "object:text-changed:insert", "object:state-changed:focused")
app = Started(subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")))
window = x11_window(app.process.pid)
if window is None:
    app.fail("no window appeared")
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)
subprocess.run(["xset", "r", "on", "r", "rate", "500", "25"], check=True, timeout=20)


def pump(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.005)


def pump_until(what, test, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        GLib.MainContext.default().iteration(False)
        if test():
            return
        time.sleep(0.005)
    app.fail(f"no {what} within {seconds} s")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=20)


# Each key on a button of its own, from "Entro il 30" on; Tab to the next
# button after the key's release, and the focus event that follows, come
# after every sheet the key gave.
# The first focus is read as a state: it may come before the program's
# bridge has the accessibility bus's address, which it asks for without
# waiting, and then no event tells it.
first = find(app.until("the window on the accessibility bus", program_frame), pyatspi.ROLE_PUSH_BUTTON, "Entro il 30")
pump_until("the focus on 'Entro il 30'", lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
failures = []
for key, following in [("Return", "Entro il 40"), ("KP_Enter", "Entro il 50"), ("space", "Entro il 60")]:
    before = len(sheets)
    xdotool("keydown", key)
    pump(3)  # held for three seconds: the server repeats it some 60 times
    xdotool("keyup", key)
    xdotool("key", "Tab")
    pump_until(f"the focus on '{following}'", lambda: focused and focused[-1] == following)
    given = len(sheets) - before
    print(f"{key} held for 3 s: {given} sheet(s)")
    if given != 1:
        failures.append(f"{key} held gave {given} sheets")

status = app.end("Escape", lambda: xdotool("key", "Escape"))
if failures:
    sys.exit("; ".join(failures))
sys.exit(0 if status == 0 else 1)
