// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tramela::session {

// What a desktop session says of itself, as its environment has it.
struct Session
{
    std::string_view type;           // XDG_SESSION_TYPE
    std::string_view desktop;        // XDG_CURRENT_DESKTOP, a list split by ':'
    std::string_view display;        // DISPLAY
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    // Whether GNOME's compositor puts a new native window in the middle of
    // the screen itself (org.gnome.mutter center-new-windows); asked only
    // where the choice hangs on it, since reading settings takes time.
    std::function<bool()> mutterCentres{};
};

// The toolkit's platforms to try, best first, in QT_QPA_PLATFORM's form
// ("wayland;xcb"), or empty where the session offers no display at all.
[[nodiscard]] std::string platformFor(const Session &session);

} // namespace tramela::session
