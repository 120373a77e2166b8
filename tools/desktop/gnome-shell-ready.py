#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""For tools/desktop/start.sh: waits until GNOME Shell (run with
--unsafe-mode) has started, leaves its overview, where a session starts,
for the desktop, and checks that every monitor has the scale asked for.

usage: gnome-shell-ready.py SCALE
"""
import sys
import time

from gi.repository import Gio, GLib

scale = float(sys.argv[1])
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()


def shell(script):
    """What GNOME Shell's JavaScript makes of script, as a string."""
    ok, result = call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                      GLib.Variant("(s)", (script,)), "(bs)")
    if not ok:
        raise RuntimeError(f"GNOME Shell could not run {script!r}: {result}")
    return result


def until(what, test, seconds=20):
    end = time.monotonic() + seconds
    while True:
        try:
            if test():
                return
        except GLib.Error:
            pass
        if time.monotonic() > end:
            sys.exit(f"{what}: not within {seconds} s")
        time.sleep(0.05)


until("GNOME Shell started", lambda: shell("Main.layoutManager._startingUp") == "false")
shell("Main.overview.hide()")
until("the overview left", lambda: shell("Main.overview.visible") == "false")

# The scale comes from monitors.xml, as a session's does (tools/desktop/start.sh).
_, _, logical, _ = call("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                        "org.gnome.Mutter.DisplayConfig", "GetCurrentState", None,
                        "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
scales = sorted({entry[2] for entry in logical})
if any(abs(s - scale) > 1e-6 for s in scales):
    sys.exit(f"the monitors are at scale {scales}, not {scale}: mutter did not take monitors.xml")
