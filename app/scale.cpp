// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tramela::scale {

namespace {

std::string_view trimmed(std::string_view value)
{
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!value.empty() && space(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && space(value.back()))
        value.remove_suffix(1);
    return value;
}

// As the toolkit reads a number: spaces around it, and a sign.
template<typename Number>
std::optional<Number> parsed(std::string_view value)
{
    value = trimmed(value);
    if (value.starts_with('+'))
        value.remove_prefix(1);
    Number result{};
    const char *const end = value.data() + value.size();
    const auto [last, error] = std::from_chars(value.data(), end, result);
    if (error != std::errc{} || last != end)
        return std::nullopt;
    return result;
}

std::optional<Fault> faultOfFactor(std::optional<double> factor)
{
    if (!factor || !std::isfinite(*factor) || *factor <= 0)
        return Fault::NotAScale;
    if (*factor < smallest)
        return Fault::TooSmall;
    if (*factor > largest)
        return Fault::TooLarge;
    return std::nullopt;
}

// "2;1.5" by the screens' order, or "HDMI-1=2;DP-1=1.5" by their names;
// the worst entry speaks for the list. An empty entry gives no screen a
// factor, as the toolkit reads it.
std::optional<Fault> faultOfList(std::string_view list)
{
    std::optional<Fault> worst;
    while (true) {
        const std::size_t end = list.find(';');
        std::string_view entry = list.substr(0, end);
        if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos && equals > 0)
            entry.remove_prefix(equals + 1);
        if (!trimmed(entry).empty()) {
            const std::optional<Fault> fault = faultOfFactor(number(entry));
            if (fault && (!worst || *fault < *worst))
                worst = fault;
        }
        if (end == std::string_view::npos)
            return worst;
        list.remove_prefix(end + 1);
    }
}

// Dots per inch, a whole number; 96 is scale 1.
std::optional<Fault> faultOfDpi(std::string_view value)
{
    const std::optional<long> dpi = parsed<long>(value);
    if (!dpi || *dpi <= 0)
        return Fault::NotAScale;
    return faultOfFactor(std::optional(static_cast<double>(*dpi) / 96.0));
}

std::string_view nameOf(Source source)
{
    switch (source) {
    case Source::ScaleFactor:
        return "QT_SCALE_FACTOR";
    case Source::ScreenScaleFactors:
        return "QT_SCREEN_SCALE_FACTORS";
    case Source::FontDpi:
        return "QT_FONT_DPI";
    case Source::XftDpi:
        break;
    }
    return "Xft.dpi";
}

} // namespace

std::optional<double> number(std::string_view value)
{
    return parsed<double>(value);
}

std::optional<Fault> faultOf(Source source, std::string_view value)
{
    switch (source) {
    case Source::ScaleFactor:
        return faultOfFactor(number(value));
    case Source::ScreenScaleFactors:
        return faultOfList(value);
    case Source::FontDpi:
    case Source::XftDpi:
        break;
    }
    return faultOfDpi(value);
}

std::optional<Fault> faultOn(std::span<const Screen> screens, double width, double height)
{
    if (screens.empty())
        return std::nullopt;
    bool readable = false;
    for (const Screen &screen : screens) {
        // A point is logicalDpi / 72 of the toolkit's pixels, each ratio
        // device pixels: at 96 and 1, as designed.
        const double text = screen.ratio * screen.logicalDpi / 96.0;
        if (!(screen.ratio >= smallest && text >= smallest))
            continue;
        readable = true;
        // Half a pixel either way: the toolkit rounds a screen's size.
        if (width * screen.ratio <= screen.width + 0.5 && height * screen.ratio <= screen.height + 0.5)
            return std::nullopt;
    }
    return readable ? Fault::TooLarge : Fault::TooSmall;
}

std::vector<std::vector<Source>> triesFor(std::span<const Source> set)
{
    std::vector<std::vector<Source>> tries;
    for (const Source source : set)
        tries.push_back({source});
    if (set.size() > 1)
        tries.emplace_back(set.begin(), set.end());
    return tries;
}

std::string lineFor(Source source, std::string_view value, Fault fault)
{
    std::string shown(value);
    // One line of a terminal, whatever the value holds.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
    const std::string quoted = std::string(nameOf(source)) + " \"" + shown + "\"";
    switch (fault) {
    case Fault::NotAScale:
        return quoted + " non è una scala utilizzabile; si usa la scala dello schermo.";
    case Fault::TooSmall:
        return "con " + quoted + " la finestra sarebbe troppo piccola per leggerla; si usa la scala dello schermo.";
    case Fault::TooLarge:
        break;
    }
    return "con " + quoted + " la finestra non entra in nessuno schermo; si usa la scala dello schermo.";
}

} // namespace tramela::scale
