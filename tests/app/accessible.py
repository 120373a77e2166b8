# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""For the tests that start the real program and read it through the
accessibility bus."""
import os
import sys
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


def program_frame():
    """The program's window, a frame named by its title, once the bus has it."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "tramela":
            frame = find(application, pyatspi.ROLE_FRAME, TITLE)
            if frame is not None:
                return frame
    return None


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
