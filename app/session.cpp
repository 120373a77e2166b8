// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

namespace tramela::session {

namespace {

bool sameLetters(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// GNOME's own session and those built on it ("ubuntu:GNOME",
// "GNOME-Classic:GNOME") name GNOME among their desktops.
bool isGnome(std::string_view desktops)
{
    while (!desktops.empty()) {
        const std::size_t end = desktops.find(':');
        if (sameLetters(desktops.substr(0, end), "GNOME"))
            return true;
        if (end == std::string_view::npos)
            break;
        desktops.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

std::string platformFor(const Session &session)
{
    const bool x11 = !session.display.empty();
    const bool wayland = !session.waylandDisplay.empty();
    if (!x11 || !wayland)
        return x11 ? "xcb" : wayland ? "wayland" : "";
    // Both: natively on Wayland, drawn at the screen's own scale, where the
    // compositor places a new window well (KWin centres it, and mutter where
    // it is set to: GNOME 48's default). Otherwise mutter puts a native
    // window in a corner, and there, as in an X11 session, X11 is where the
    // window can centre itself. The other is the way out when the first
    // cannot be had.
    const bool preferX11 = sameLetters(session.type, "x11")
        || (isGnome(session.desktop) && !(session.mutterCentres && session.mutterCentres()));
    return preferX11 ? "xcb;wayland" : "wayland;xcb";
}

} // namespace tramela::session
