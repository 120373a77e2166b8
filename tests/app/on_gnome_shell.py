#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on GNOME Shell itself, in a Wayland session with
Xwayland (tools/with-desktop.sh gnome-shell), as the session starts it,
with the pointer moved onto a monitor as a person moves it: it runs the
way asked (natively where mutter centres new windows, else through X11),
its frame opens centred on a monitor, whole or its work area, natively in
pixels as fine as the monitor's, and Esci,
pressed through the accessibility bus, ends it with status 0. The monitor
is the pointer's, but through X11 on GNOME's Wayland the pointer is not
known (Xwayland learns it only over its own windows), and it is the main
one. Where the window is, on which monitor, and at what size, is asked of
the shell. TRAMELA_SCREENSHOT=FILE: the shell's picture of that monitor.

usage: on_gnome_shell.py PROGRAM MONITOR WAY   (WAY: native or x11)
"""
import os
import sys

from accessible import TITLE, buffers, design, press, program_frame, started_as_the_session_starts
from gnome import Pointer, monitors, pointer_at, screenshot, shell

program, monitor, way = sys.argv[1], int(sys.argv[2]), sys.argv[3]
screens = monitors()
mx, my, mw, mh = screens[monitor]
pointer = Pointer()
pointer.move_to(mx + mw // 4, my + mh // 2, screens[0][1] + screens[0][3], pointer_at)

started, protocol = started_as_the_session_starts(program)
fail, until = started.fail, started.until

# The window as the shell has it, in the desktop's logical pixels: its
# frame without the shadows, its buffer, the monitor and its work area.
window = f"""(() => {{
    const a = global.get_window_actors().find(a => a.meta_window.get_title() === "{TITLE}");
    if (!a || !a.is_mapped()) return null;
    const w = a.meta_window;
    const r = o => [o.x, o.y, o.width, o.height], m = w.get_monitor();
    return {{x11: w.get_client_type() === 1, frame: r(w.get_frame_rect()), buffer: r(w.get_buffer_rect()),
             monitor: m, screen: r(global.display.get_monitor_geometry(m)),
             work: r(Main.layoutManager.getWorkAreaForMonitor(m)), scale: global.display.get_monitor_scale(m)}};
}})()"""
last = []


def settled():
    """The window, once it is on screen and has not moved over three looks."""
    now = shell(window)
    last.append(now)
    return now if now is not None and last[-3:] == [now] * 3 else None


seen = until("the program's window on GNOME Shell", settled)
frame, on = seen["frame"], seen["monitor"]
print(f"through {'X11' if seen['x11'] else 'Wayland'}: frame {frame[2]}x{frame[3]} at {frame[0]},{frame[1]}, "
      f"buffer {seen['buffer'][2]}x{seen['buffer'][3]}, on monitor {on} {seen['screen']} "
      f"(work area {seen['work']}) at scale {seen['scale']}")
if seen["x11"] != (way == "x11"):
    fail(f"not through {way}")
expected = monitor if way == "native" else 0
if on != expected:
    fail(f"on monitor {on}, not {expected}")


# At a whole scale the shell counts in device pixels, as many to one of the
# window's as the scale; at a fraction, in logical ones.
pixel = int(seen["scale"]) if float(seen["scale"]).is_integer() else 1


def centred(area):
    """Twice the gap on each side differ by at most one of the window's pixels."""
    ax, ay, aw, ah = area
    return abs(2 * (frame[0] - ax) + frame[2] - aw) <= pixel and abs(2 * (frame[1] - ay) + frame[3] - ah) <= pixel


if not centred(seen["screen"]) and not centred(seen["work"]):
    fail("the frame is centred neither on the monitor nor on its work area")
# Natively, the window drawn in pixels as fine as the monitor's, or finer,
# not stretched: its largest buffer (with the toolkit's own frame) holds
# the design at the monitor's scale.
if way == "native":
    designed = design("form")
    least = (int(designed[0] * seen["scale"]), int(designed[1] * seen["scale"]))
    largest = max(buffers(protocol()), default=(0, 0))
    print(f"its largest buffer {largest[0]}x{largest[1]}, for the window's {least[0]}x{least[1]} at the monitor's scale")
    if largest[0] < least[0] or largest[1] < least[1]:
        fail("the window is drawn coarser than the monitor's pixels")
if "TRAMELA_SCREENSHOT" in os.environ:
    # The shell takes the area in its interface's units, as large as the
    # pixels at a whole scale.
    screenshot(*(n // pixel for n in seen["screen"]), os.environ["TRAMELA_SCREENSHOT"])

frame_on_bus = until(f"frame '{TITLE}' on the accessibility bus", program_frame)
status = started.end("Esci", lambda: press(frame_on_bus, "Esci"), seconds=20)
sys.exit(0 if status == 0 else 1)
