// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include <charconv>
#include <cmath>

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
    // compositor places a new window well (KWin centres it). Mutter puts a
    // native window in a corner, and there, as in an X11 session, X11 is
    // where the window can centre itself. The other is the way out when the
    // first cannot be had.
    const bool preferX11 = sameLetters(session.type, "x11") || isGnome(session.desktop);
    return preferX11 ? "xcb;wayland" : "wayland;xcb";
}

std::optional<double> drawableScale(std::string_view value)
{
    // As the toolkit reads a number: spaces around it, and a sign.
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!value.empty() && space(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && space(value.back()))
        value.remove_suffix(1);
    if (value.starts_with('+'))
        value.remove_prefix(1);
    double factor = 0;
    const char *const end = value.data() + value.size();
    const auto [last, error] = std::from_chars(value.data(), end, factor);
    if (error != std::errc{} || last != end || !std::isfinite(factor) || factor <= 0)
        return std::nullopt;
    return factor;
}

} // namespace tramela::session
