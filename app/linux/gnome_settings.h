// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tramela::app::platform {

// Whether mutter is set to put new windows in the middle of the screen
// (org.gnome.mutter center-new-windows), as the user's settings say; false
// where its settings are not installed or hold no such key.
[[nodiscard]] bool mutterCentresNewWindows();

} // namespace tramela::app::platform
