// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tramela::scale {

// Where the toolkit takes the window's scale from: three variables it reads
// as it starts, and the desktop's own setting on X11.
enum class Source : std::uint8_t { ScaleFactor, ScreenScaleFactors, FontDpi, XftDpi };

enum class Fault : std::uint8_t { NotAScale, TooSmall, TooLarge };

// Below half its size the window's 9.75-point text is some 6 pixels high,
// the least at which its digits keep their strokes. Above 50 times it
// would be 16450 pixels wide, more than any screen made.
inline constexpr double smallest = 0.5;
inline constexpr double largest = 50;

// A number as the toolkit reads one: spaces around it, and a sign.
[[nodiscard]] std::optional<double> number(std::string_view value);

// What is wrong with a variable's value, on its own, before the toolkit
// starts; nothing where it can be used.
[[nodiscard]] std::optional<Fault> faultOf(Source source, std::string_view value);

// A screen as the toolkit has it once it has started.
struct Screen
{
    double width, height; // device pixels
    double ratio;         // device pixels to one of the window's
    double logicalDpi;    // the toolkit's points to pixels, less the ratio
};

// Why a window of width x height at scale 1 can be used on none of the
// screens, or nothing where one will do. With no screen there is nothing
// to fit.
[[nodiscard]] std::optional<Fault> faultOn(std::span<const Screen> screens, double width, double height);

// The sets of sources to set aside, in the order to try them, of those
// that are set: each alone, then all together.
[[nodiscard]] std::vector<std::vector<Source>> triesFor(std::span<const Source> set);

// The one line that says a source was set aside.
[[nodiscard]] std::string lineFor(Source source, std::string_view value, Fault fault);

} // namespace tramela::scale
