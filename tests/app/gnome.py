# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""For the tests on GNOME's own compositor (tools/with-desktop.sh
mutter-wayland and gnome-shell): the pointer moved as a person's is, and
GNOME Shell asked what it has on screen."""
import json
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()


class Pointer:
    """The pointer, moved through mutter's remote desktop interface, as a
    person moves it (Xwayland learns nothing of it until it crosses one of
    its windows). It stays where it was put as long as this lasts."""

    def __init__(self):
        self.path = call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                         "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)")[0]
        self._session("Start")

    def _session(self, method, args=None):
        call("org.gnome.Mutter.RemoteDesktop", self.path, "org.gnome.Mutter.RemoteDesktop.Session", method, args)

    def move_to(self, x, y, bottom, where=None):
        """To x, y of the desktop's logical pixels, from wherever it was:
        first down, then left into the bottom-left corner, bottom being the
        first monitor's; never against the left edge's top, where GNOME
        Shell's hot corner would open its overview. Where mutter makes more
        of a motion than was sent (at a whole scale its motions count twice,
        and long ones are speeded up), where() tells where the pointer is,
        and short motions take it there."""
        self._motion(0, 100000)
        self._motion(-100000, 0)
        if where is None:
            self._motion(x, y - (bottom - 1))
            return
        at, gain = where(), 1
        for _ in range(200):
            dx, dy = x - at[0], y - at[1]
            if abs(dx) <= 1 and abs(dy) <= 1:
                return
            step = (max(-50, min(50, dx)) / gain, max(-50, min(50, dy)) / gain)
            self._motion(*step)
            # The motion is taken in its own time: until the pointer has
            # moved, for at most a second (a motion of less than a pixel
            # may move it nothing).
            end = time.monotonic() + 1
            now = where()
            while now == at and time.monotonic() < end:
                time.sleep(0.01)
                now = where()
            moved = max(abs(now[0] - at[0]), abs(now[1] - at[1]))
            sent = max(abs(step[0]), abs(step[1]))
            if moved > 0 and sent >= 10:
                gain = moved / sent
            at = now
        raise RuntimeError(f"the pointer went to {at}, not {x}, {y}")

    def _motion(self, dx, dy):
        self._session("NotifyPointerMotionRelative", GLib.Variant("(dd)", (dx, dy)))


def shell(script):
    """What GNOME Shell (in --unsafe-mode) makes of a JavaScript expression:
    it answers in JSON."""
    ok, result = call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                      GLib.Variant("(s)", (script,)), "(bs)")
    if not ok:
        raise RuntimeError(f"GNOME Shell could not run {script!r}: {result}")
    return json.loads(result) if result else None


def pointer_at():
    """Where GNOME Shell has the pointer."""
    return tuple(shell("global.get_pointer()")[:2])


def monitors():
    """Each monitor's (x, y, width, height) in the desktop's logical pixels."""
    return [tuple(m) for m in shell("[...Array(global.display.get_n_monitors()).keys()].map(i => {"
                                    " const g = global.display.get_monitor_geometry(i);"
                                    " return [g.x, g.y, g.width, g.height]; })")]


def screenshot(x, y, width, height, path):
    """The shell's own picture of that part of the desktop, into path."""
    call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
         "ScreenshotArea", GLib.Variant("(iiiibs)", (x, y, width, height, False, path)), "(bs)")
