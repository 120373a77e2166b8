# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""For the tests that read the real program through the accessibility bus."""
import pyatspi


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
