// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tramela::display {

// How long a display may take to answer before it counts as gone: a
// stopped compositor, or a socket nobody serves, answers never.
inline constexpr int answerSeconds = 10;

// What kind of display a platform of the toolkit's reaches.
enum class Kind : std::uint8_t { X11, Wayland, Other };

// "xcb", "wayland", "wayland-egl:option", ...; of a list, its first.
[[nodiscard]] Kind kindOf(std::string_view platform);

enum class Answer : std::uint8_t { Answered, Refused, Silent };

// The platforms to start with, from a list in QT_QPA_PLATFORM's form
// ("wayland;xcb"): from the first that answers on, since the toolkit tries
// the rest itself. Other kinds than X11 and Wayland are the toolkit's to
// try. Empty where none answers.
struct Choice
{
    std::string platforms;
    std::string silentPlatform; // the first that never answered, if any
};
[[nodiscard]] Choice choose(std::string_view platforms, const std::function<Answer(Kind)> &ask);

// The lines the program ends with when it has no display.
[[nodiscard]] std::string noDisplayLine();
[[nodiscard]] std::string silentLine(Kind kind);
// A platform plugin the toolkit could not find; askedIn is where the user
// named it (QT_QPA_PLATFORM, -platform), empty where the program chose it.
[[nodiscard]] std::string missingPluginLine(std::string_view plugin, std::string_view askedIn);
// The same on Windows, whose one platform comes with the program.
[[nodiscard]] std::string missingWindowsPluginLine(std::string_view plugin, std::string_view askedIn);
// A display that never answered, where the platforms after it are used.
[[nodiscard]] std::string passedOverLine(Kind silent, std::string_view used);

} // namespace tramela::display
