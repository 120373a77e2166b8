// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display.h"

namespace tramela::display {

namespace {

std::string_view nameOf(Kind kind)
{
    // Whatever is not X11 reads as Wayland here, so Kind::Other has to be sorted out before the
    // call, as passedOverLine does for the platform used.
    return kind == Kind::X11 ? "X11" : "Wayland";
}

// A platform the user named that there is no plugin for, and what to name
// instead.
std::string unknownPlatformLine(std::string_view plugin, std::string_view askedIn, std::string_view instead)
{
    const std::string where(askedIn);
    return "la grafica \"" + std::string(plugin) + "\" chiesta da " + where + " non esiste; togliere " + where
        + ", o darle " + std::string(instead) + ".";
}

} // namespace

Kind kindOf(std::string_view platform)
{
    // Options and the rest of a list are cut off first: "xcb:option;wayland" is compared as "xcb".
    platform = platform.substr(0, platform.find_first_of(":;"));
    if (platform == "xcb")
        return Kind::X11;
    if (platform.starts_with("wayland"))
        return Kind::Wayland;
    return Kind::Other;
}

Choice choose(std::string_view platforms, const std::function<Answer(Kind)> &ask)
{
    Choice choice;
    std::string_view rest = platforms;
    while (true) {
        const std::size_t end = rest.find(';');
        const std::string_view platform = rest.substr(0, end);
        const Kind kind = kindOf(platform);
        // An empty entry, as in "wayland;;xcb", is stepped over without asking; an empty list so
        // ends with an empty choice.
        if (!platform.empty()) {
            const Answer answer = kind == Kind::Other ? Answer::Answered : ask(kind);
            if (answer == Answer::Answered) {
                // The rest is kept from this platform on, not the one name: of
                // "wayland;xcb;offscreen" with wayland silent, it is "xcb;offscreen", and
                // silentPlatform is "wayland".
                choice.platforms = std::string(rest);
                return choice;
            }
            // A refusal leaves no trace in the choice; a silence does, so that the caller can tell
            // the two apart even where no platform answers.
            if (answer == Answer::Silent && choice.silentPlatform.empty())
                choice.silentPlatform = std::string(platform);
        }
        if (end == std::string_view::npos)
            return choice;
        rest.remove_prefix(end + 1);
    }
}

std::string noDisplayLine()
{
    return "nessuno schermo disponibile; avviare il programma da una sessione grafica.";
}

std::string silentLine(Kind kind)
{
    return "lo schermo " + std::string(nameOf(kind)) + " non risponde da " + std::to_string(answerSeconds)
        + " secondi; avviare il programma da una sessione grafica che funzioni.";
}

std::string missingPluginLine(std::string_view plugin, std::string_view askedIn)
{
    if (plugin.empty())
        return noDisplayLine();
    const std::string name(plugin);
    const std::string where(askedIn);
    // Tested before askedIn, so that a wayland plugin the user named is met with the package to
    // install, and dropping the setting is only the second remedy.
    if (plugin.starts_with("wayland"))
        return "manca il modulo \"" + name + "\" della grafica di Qt; installare il pacchetto qt6-wayland"
            + (where.empty() ? "." : ", o togliere " + where + ".");
    if (!where.empty())
        return unknownPlatformLine(plugin, where, "un valore come xcb o wayland");
    // The program's own choice, and not a wayland one: the plugin's name would mean nothing to the
    // user, who never gave it.
    return noDisplayLine();
}

std::string missingWindowsPluginLine(std::string_view plugin, std::string_view askedIn)
{
    if (!askedIn.empty())
        return unknownPlatformLine(plugin, askedIn, "il valore windows");
    return "manca il modulo \"windows\" della grafica di Qt (platforms\\qwindows.dll); installare di nuovo "
           "tramela.";
}

std::string passedOverLine(Kind silent, std::string_view used)
{
    // The used platforms may be a whole list, of which the first decides: "xcb;offscreen" is told
    // as "quello X11", while "offscreen;xcb" is told by its name, "offscreen".
    const Kind kind = kindOf(used);
    const std::string next = kind == Kind::Other
        ? "la grafica \"" + std::string(used.substr(0, used.find_first_of(":;"))) + "\""
        : "quello " + std::string(nameOf(kind));
    return "lo schermo " + std::string(nameOf(silent)) + " non risponde da " + std::to_string(answerSeconds)
        + " secondi; si usa " + next + ".";
}

} // namespace tramela::display
