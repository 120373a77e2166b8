#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in a GNOME Wayland session whose mutter centres new
windows (tools/with-desktop.sh mutter-wayland, DESKTOP_MUTTER_CENTRES=true,
GNOME 48's default), started as the session starts programs, with Xwayland
there too: it runs natively on Wayland, mutter centres it on the monitor
the pointer is on (moved there as a person would, through mutter's remote
desktop interface), and Esci, pressed through the accessibility bus, ends
it with status 0. Where mutter put it is read from mutter's own log
(MUTTER_DEBUG=placement).

usage: on_mutter.py PROGRAM MONITOR   (MONITOR: 0, the left one, or 1)
"""
import os
import re
import sys

from accessible import TITLE, buffers, design, press, program_frame, started_as_the_session_starts
from gnome import Pointer

program, monitor = sys.argv[1], int(sys.argv[2])
# Monitors of 1280 x 1024 side by side: into the middle of the left half of
# that monitor.
pointer = Pointer()
pointer.move_to(1280 * monitor + 320, 512, 1024)

started, protocol = started_as_the_session_starts(program)
fail, until = started.fail, started.until

# A buffer the window fits in: mutter draws no frame, so the toolkit draws
# its own around the window.
designed = design("form")


def drawn():
    return [(w, h) for w, h in buffers(protocol()) if w >= designed[0] and h >= designed[1]]


sizes = until(f"buffer of {designed[0]} x {designed[1]} or more on Wayland", drawn)
if "xdg_toplevel" not in protocol():
    fail("the window is not a Wayland window of its own")

mutter_log = os.path.join(os.environ["XDG_RUNTIME_DIR"], "desktop.log")
# mutter 48 names the window's title too: "Centered window W0 (Tramela 30
# - 100) on monitor 0".
placed = re.compile(r"PLACEMENT: Centered window W\d+(?: \(.*\))? on monitor (\d+)")


def placement():
    with open(mutter_log, encoding="utf-8", errors="replace") as f:
        found = list(placed.finditer(f.read()))
    return found[-1] if found else None


said = until("mutter's placement of the window", placement)
print(f"natively on Wayland, in a buffer of {sizes[0][0]} x {sizes[0][1]}; mutter: {said.group(0)}")
if int(said.group(1)) != monitor:
    fail(f"centred on monitor {said.group(1)}, not on {monitor}, the pointer's")

window = until(f"frame '{TITLE}' on the accessibility bus", program_frame)
status = started.end("Esci", lambda: press(window, "Esci"), seconds=20)
if status != 0:
    print("\n".join(line for line in protocol().splitlines() if not line.startswith("[")))
sys.exit(0 if status == 0 else 1)
