// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What starting the program asks of the system it runs on; each system has
// its own, built only there (linux/).

#include "display.h"

#include <memory>
#include <optional>
#include <string>

namespace tramela::app::platform {

// Before anything else.
void prepareProcess();

// The platforms the session serves best, in QT_QPA_PLATFORM's form, or
// empty where it offers no display.
[[nodiscard]] std::string platformsForSession();

// Whether a display of that kind answers within display::answerSeconds;
// xDisplay is the X display asked for (-display), else DISPLAY's.
[[nodiscard]] display::Answer ask(display::Kind kind, const std::optional<std::string> &xDisplay);

// Work the toolkit would do later, begun on another core while it
// connects to the display; finished when this ends.
class EarlyWork
{
public:
    EarlyWork();
    ~EarlyWork();
    EarlyWork(const EarlyWork &) = delete;
    EarlyWork &operator=(const EarlyWork &) = delete;

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};

// The first of the platforms whose plugins the toolkit will find none of,
// where that can be told before it starts: on Windows, where it would
// otherwise say so in a box of its own, in English.
[[nodiscard]] std::optional<std::string> missingPlugin(const std::string &platforms);

// What to say of a platform plugin the toolkit could not find (display.h).
[[nodiscard]] std::string missingPluginLine(const std::string &plugin, const std::string &askedIn);

// The program's last line, where the user will see it besides standard
// error: on Windows, a program with a window has no terminal.
void tellFailure(const std::string &line);

// Once the toolkit has its display: a key held down told as pressed again
// and again and released once (X11's detectable auto-repeat), where it
// would otherwise be told as released and pressed each time, some of them
// not marked as repeats.
void keysHeldAsHeld();

// The desktop's own scale setting (X11's Xft.dpi), where it has one: of
// the display the toolkit uses once it has started, before that of the
// X server last asked.
[[nodiscard]] std::optional<std::string> desktopDpi();

} // namespace tramela::app::platform
