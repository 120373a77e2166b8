#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A click with a screen reader listening: the CPU time of the program's
GUI thread for one press of Space on a limit button, from the press until
it is quiet again, with an accessibility client registered for the events
a screen reader listens to (text changes, announcements and notifications
shown, focus), against the same press with the toolkit's bridge on and
nobody listening. Blocks of presses in turn, so a machine that slows down
slows both alike. Run by tools/with-desktop.sh openbox.

usage: listened_click.py PROGRAM
"""
import os
import statistics
import subprocess
import sys
import time

PRESSES = 20  # a block
BLOCKS = 4  # of each
GOAL = 1.5

# The client: registered, and asking of each event's source what a screen
# reader asks before it decides what to say: its name, role and states,
# and, of a text, its length, caret and the line at the caret.
LISTENER = """
import pyatspi, sys
def heard(event):
    source = event.source
    str(event.any_data)
    source.name, source.getRole(), source.getState().getStates()
    if event.type.startswith(("object:text", )):
        text = source.queryText()
        caret = text.caretOffset
        text.characterCount, text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
pyatspi.Registry.registerEventListener(heard, "object:text-changed", "object:announcement",
                                       "object:state-changed:showing", "object:state-changed:focused",
                                       "object:text-caret-moved", "object:property-change:accessible-name")
print("listening", flush=True)
pyatspi.Registry.start()
"""


def on_cpu(pid):
    """Nanoseconds the process's first thread, the GUI's, has run."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def quiet(pid):
    """Until the GUI thread has run less than 0.1 ms in 50 ms, for at most 5 s."""
    end = time.monotonic() + 5
    last = on_cpu(pid)
    while time.monotonic() < end:
        time.sleep(0.05)
        now = on_cpu(pid)
        if now - last < 100_000:
            return
        last = now
    sys.exit("the program did not go quiet within 5 s")


program = sys.argv[1]
app = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
window = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--all",
                         "--pid", str(app.pid), "--name", "^Tramela 30 - 100$"],
                        capture_output=True, text=True).stdout.split()
if not window:
    app.kill()
    sys.exit("no window appeared")
subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True, timeout=20)

costs = {"listened": [], "alone": []}
try:
    for block in range(2 * BLOCKS):
        case = "listened" if block % 2 == 0 else "alone"
        listener = None
        if case == "listened":
            listener = subprocess.Popen(["/usr/bin/python3", "-c", LISTENER], stdout=subprocess.PIPE, text=True)
            if listener.stdout.readline().strip() != "listening":
                sys.exit("the listener did not start")
        # The bridge learns of the listener (or of its going) as the bus
        # tells it: a first press, not counted, and quiet after it.
        subprocess.run(["xdotool", "key", "space"], check=True, timeout=20)
        quiet(app.pid)
        for _ in range(PRESSES):
            before = on_cpu(app.pid)
            subprocess.run(["xdotool", "key", "space"], check=True, timeout=20)
            time.sleep(0.3)  # the news waits 250 ms for the presses to stop
            quiet(app.pid)
            costs[case].append(on_cpu(app.pid) - before)
        if listener is not None:
            listener.kill()
            listener.wait()
finally:
    app.kill()
    app.wait()

with open("/proc/loadavg") as f:
    load = float(f.read().split()[0])
cores = os.cpu_count() or 1
# Said beside the figure when other work shared the machine, as the other
# benchmarks say it.
loaded = f" (under load: load average {load:.1f} on {cores} cores)" if load > cores / 2 else ""
listened = statistics.median(costs["listened"]) / 1e6
alone = statistics.median(costs["alone"]) / 1e6
ratio = listened / alone
print(f"a press with a client listening: {listened:.2f} ms of the GUI thread; with nobody listening: {alone:.2f} ms"
      f" (medians of {PRESSES * BLOCKS})")
print(f"click with a screen reader's events listened to / the bridge on, nobody listening: {ratio:.2f}"
      f" (goal: at most {GOAL:.2f}) {'met' if ratio <= GOAL else 'NOT MET'}{loaded}")
