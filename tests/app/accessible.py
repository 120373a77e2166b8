# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""For the tests that start the real program and read it through the
accessibility bus."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

TITLE = "Tramela 30 - 100"


def design(name):
    """The design's geometry in pixels at scale 1, as the build writes it
    (TRAMELA_DESIGN): (width, height) of the form, (left, top, width,
    height) of a control."""
    with open(os.environ["TRAMELA_DESIGN"]) as f:
        for line in f:
            fields = line.split()
            if fields and fields[0] == name:
                return tuple(int(n) for n in fields[1:])
    raise KeyError(f"no {name} in the design")


def find(root, role, name=None):
    """The first object below root, depth first, with that role (and name)."""
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def x11_window(pid, seconds=20):
    """The program's X11 window, by its pid and title, once it is mapped,
    waited for at most seconds; None if none came."""
    found = subprocess.run(["timeout", str(seconds), "xdotool", "search", "--sync", "--onlyvisible", "--all",
                            "--pid", str(pid), "--name", f"^{TITLE}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def press(frame, name):
    """A push button of the window pressed through the accessibility bus."""
    find(frame, pyatspi.ROLE_PUSH_BUTTON, name).queryAction().doAction(0)


def ended(process, what, action, fail, seconds=10):
    """The program's exit status after action() (Esci, Escape), which must
    end it within seconds, else fail(message)."""
    action()
    try:
        status = process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        fail(f"{what} did not end the program")
    print(f"exit status after {what}: {status}")
    return status


def program_frame():
    """The program's window, a frame named by its title, once the bus has it."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "tramela":
            frame = find(application, pyatspi.ROLE_FRAME, TITLE)
            if frame is not None:
                return frame
    return None


def started_as_the_session_starts(program):
    """The program started with the session's own choice of platform (no
    QT_QPA_PLATFORM), its accessibility on, and what it says, Wayland's
    protocol included (WAYLAND_DEBUG), kept: a Started, and protocol(),
    all it has said so far."""
    log = tempfile.NamedTemporaryFile(mode="w+", prefix="tramela-wayland-", suffix=".log")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", WAYLAND_DEBUG="1")
    env.pop("QT_QPA_PLATFORM", None)

    def protocol():
        with open(log.name, encoding="utf-8", errors="replace") as f:
            return f.read()

    return Started(subprocess.Popen([program], env=env, stderr=log)), protocol


# Objects as wl_buffer@7, or from libwayland 1.23 on, wl_buffer#7.
BUFFER = re.compile(r"create_buffer\(new id wl_buffer[@#]\d+, \d+, (\d+), (\d+),")


def buffers(protocol):
    """The (width, height) of each buffer the program asked the compositor
    for, in order, as its protocol says."""
    return [(int(w), int(h)) for w, h in BUFFER.findall(protocol)]


class Started:
    """The program as a test started it (a subprocess.Popen): failing ends
    it, and every wait on it is bounded and ends if it does. said() adds
    what the program said, where the test keeps it."""

    def __init__(self, process, said=lambda: ""):
        self.process = process
        self.said = said

    def fail(self, message):
        if self.process.poll() is None:
            self.process.kill()
        sys.exit(message)

    def end(self, what, action, seconds=10):
        """The exit status after action(), as ended() gives it."""
        return ended(self.process, what, action, self.fail, seconds)

    def until(self, what, test, seconds=20):
        """test()'s first true result, asked every tenth of a second."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.process.poll() is not None:
                self.fail(f"the program ended with status {self.process.returncode} while waiting for {what}"
                          f"{self.said()}")
            result = test()
            if result:
                return result
            time.sleep(0.1)
        self.fail(f"no {what} within {seconds} s")
