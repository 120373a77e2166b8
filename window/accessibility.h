// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tramela::window {

// What assistive technology is told of the window's own widgets: the form
// as an application's main window, the text area line by line, the news
// as a notification. Once, before the first widget is made; again does
// nothing.
void installAccessibility();

} // namespace tramela::window
