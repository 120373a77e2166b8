#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""For tools/desktop/start.sh: waits until GNOME Shell (run with
--unsafe-mode) has started, leaves its overview, where a session starts,
for the desktop, and gives every monitor the scale asked for, side by side
from the left, the first the main one, as GNOME's display settings would
(fractional scales need mutter's scale-monitor-framebuffer).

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

config = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig", "org.gnome.Mutter.DisplayConfig")
serial, monitors, logical, _ = call(*config, "GetCurrentState", None, "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
if all(abs(entry[2] - scale) < 1e-6 for entry in logical):
    sys.exit(0)
placed, x = [], 0
for index, (ids, modes, _) in enumerate(monitors):
    mode = next(m for m in modes if m[6].get("is-current", False))
    # The nearest that mutter offers: one that leaves whole logical pixels.
    offered = min(mode[5], key=lambda s: abs(s - scale))
    placed.append((x, 0, offered, 0, index == 0, [(ids[0], mode[0], {})]))
    x += round(mode[1] / offered)
TEMPORARY = 1
call(*config, "ApplyMonitorsConfig", GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, TEMPORARY, placed, {})))


def applied():
    state = call(*config, "GetCurrentState", None, "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
    return all(abs(entry[2] - placed[0][2]) < 1e-6 for entry in state[2])


until(f"monitors at scale {scale}", applied)
