#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in a KDE Plasma Wayland session (tools/with-desktop.sh
kwin-wayland, at DESKTOP_SCALE), started as the session starts programs,
with an X server there too: it runs natively on Wayland, draws its window
at the output's own scale (the design's size in device pixels a step,
twice that at 2), KWin opens its frame centred on the output, and Esci, pressed through
the accessibility bus, ends it with status 0. Where KWin put the frame is
asked of KWin itself, in a script of its own.

usage: on_kwin.py PROGRAM SCALE
"""
import os
import re
import sys
import tempfile
import time

from gi.repository import Gio, GLib

from accessible import TITLE, buffers, design, press, program_frame, started_as_the_session_starts

program, scale = sys.argv[1], int(sys.argv[2])
started, protocol = started_as_the_session_starts(program)
app, fail, until = started.process, started.fail, started.until

# What the program asks of the compositor: its surfaces, their scale and
# the buffers it draws in.
designed = design("form")
width, height = designed[0] * scale, designed[1] * scale
until(f"buffer of {width} x {height} on Wayland", lambda: (width, height) in buffers(protocol()))
said = protocol()
if "xdg_toplevel" not in said:
    fail("the window is not a Wayland window of its own")
# The buffer's pixels told to the compositor as finer ones: a scale on the
# surface, or (toolkits that know fractional scales) a viewport of the
# window's own size.
scales = set(re.findall(r"wl_surface[@#]\d+\.set_buffer_scale\((\d+)\)", said))
viewport = re.search(rf"wp_viewport[@#]\d+\.set_destination\({designed[0]}, {designed[1]}\)", said)
if scale != 1 and str(scale) not in scales and not viewport:
    fail(f"no surface drawn at scale {scale}: buffer scales {sorted(scales)}, no viewport of {designed[0]} x {designed[1]}")
if scales - {"1", str(scale)}:
    fail(f"surfaces drawn at other scales: {sorted(scales)}")
print(f"natively on Wayland: a buffer of {width} x {height}, surfaces at scale {sorted(scales) or ['1']}"
      f"{f', in a viewport of {designed[0]} x {designed[1]}' if viewport else ''}")

# KWin's script prints where it has the frame; its prints land in KWin's log.
kwin_log = os.path.join(os.environ["XDG_RUNTIME_DIR"], "desktop.log")
script = tempfile.NamedTemporaryFile(mode="w", prefix="tramela-kwin-", suffix=".js")
script.write(f"""
// KWin 5 names them clients, KWin 6 windows.
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const c of windows) {{
    if (c.pid !== {app.pid} || c.caption !== "{TITLE}") continue;
    const f = c.frameGeometry, b = c.bufferGeometry;
    const a = workspace.clientArea(KWin.FullScreenArea, c);
    print("tramela-frame " + f.x + " " + f.y + " " + f.width + " " + f.height + " "
          + b.width + " " + b.height + " " + a.x + " " + a.y + " " + a.width + " " + a.height);
}}
""")
script.flush()
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def kwin(path, interface, method, args=None, reply=None):
    return bus.call_sync("org.kde.KWin", path, interface, method, args,
                         GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)


# KWin 6 has fractions of its pixels, where the output's scale leaves them.
frame_line = re.compile(r"tramela-frame" + r" (-?[\d.]+)" * 10)


def frame():
    """Where KWin has the frame, once it has the window."""
    name = f"tramela-{time.monotonic_ns()}"
    number = kwin("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                  GLib.Variant("(ss)", (script.name, name)), "(i)").unpack()[0]
    # Where KWin 6 puts a loaded script, and where KWin 5 did.
    for path in (f"/Scripting/Script{number}", f"/{number}"):
        try:
            kwin(path, "org.kde.kwin.Script", "run")
            break
        except GLib.Error:
            continue
    kwin("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (name,)), "(b)")
    with open(kwin_log, encoding="utf-8", errors="replace") as f:
        found = frame_line.findall(f.read())
    return found[-1] if found else None


fx, fy, fw, fh, bw, bh, ax, ay, aw, ah = (round(float(n), 2) for n in until("frame of the program's in KWin", frame))
print(f"KWin's frame {fw:g}x{fh:g} at {fx:g},{fy:g}, the window {bw:g}x{bh:g}, on the output {aw:g}x{ah:g} at {ax:g},{ay:g}")
if (bw, bh) != designed:
    fail(f"the window is {bw}x{bh} of KWin's pixels, not {designed[0]}x{designed[1]}")
# Twice the gap on each side differ by at most one pixel.
dx, dy = 2 * (fx - ax) + fw - aw, 2 * (fy - ay) + fh - ah
if abs(dx) > 1 or abs(dy) > 1:
    fail("the frame is not centred on the output")

window = until(f"frame '{TITLE}' on the accessibility bus", program_frame)
status = started.end("Esci", lambda: press(window, "Esci"), seconds=20)
if status != 0:
    # What the program said, beside its protocol's lines.
    print("\n".join(line for line in protocol().splitlines() if not line.startswith("[")))
sys.exit(0 if status == 0 else 1)
