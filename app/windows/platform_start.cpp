// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has one display, its own, and nothing to choose or wait for:
// whatever of a Linux session reaches the program (Wine passes DISPLAY and
// the X server's settings on) is not its.

#include "app/platform_start.h"

namespace tramela::app::platform {

void prepareProcess()
{
}

std::string platformsForSession()
{
    return "windows";
}

display::Answer ask(display::Kind, const std::optional<std::string> &)
{
    return display::Answer::Answered;
}

struct EarlyWork::Work
{
};

EarlyWork::EarlyWork() = default;

EarlyWork::~EarlyWork() = default;

std::optional<std::string> desktopDpi()
{
    return std::nullopt;
}

} // namespace tramela::app::platform
