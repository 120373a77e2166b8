// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the window that owns an X selection, 0 when nobody does: the
// server's own answer, which unlike a request for the selection's content
// never waits on a client that has gone.
// usage: selection_owner [SELECTION]   (CLIPBOARD unless given)
#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char **argv)
{
    Display *const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("selection_owner: no display\n", stderr);
        return 2;
    }
    const Atom selection = XInternAtom(display, argc > 1 ? argv[1] : "CLIPBOARD", False);
    std::printf("%lu\n", static_cast<unsigned long>(XGetSelectionOwner(display, selection)));
    XCloseDisplay(display);
    return 0;
}
