// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tramela::display::Answer;
using tramela::display::Kind;

struct ChoiceCase
{
    const char *name;
    const char *platforms;
    // Holds exactly the kinds the row expects to be asked. The test looks them up with at(), which
    // throws for a missing key, so a question too many fails the row.
    std::map<Kind, Answer> answers;
    const char *chosen;
    // With two silent displays the first is named, as in BothSilent. A refusal is not silence:
    // RefusedThenSilent names xcb, the second.
    const char *silentPlatform; // "" where none was silent
    // In the order of asking. Asking stops at the first answer, so FirstAnswers lists Wayland
    // alone although xcb is offered too.
    std::vector<Kind> asked;
};

// A row is shown by its name.
void PrintTo(const ChoiceCase &row, std::ostream *out)
{
    *out << row.name;
}

// The platforms chosen are the tail of the list, starting at the entry that answered:
// "wayland;xcb;offscreen" with Wayland silent leaves "xcb;offscreen". An entry that is neither
// Wayland nor X11 ends the search without a question, as "nessuna" does. Options after a colon
// stay in the result but play no part in finding the kind.
const ChoiceCase choiceCases[] = {
    {"FirstAnswers", "wayland;xcb", {{Kind::Wayland, Answer::Answered}}, "wayland;xcb", "", {Kind::Wayland}},
    {"FirstRefusesSecondAnswers",
     "wayland;xcb",
     {{Kind::Wayland, Answer::Refused}, {Kind::X11, Answer::Answered}},
     "xcb",
     "",
     {Kind::Wayland, Kind::X11}},
    {"FirstSilentSecondAnswers",
     "wayland;xcb",
     {{Kind::Wayland, Answer::Silent}, {Kind::X11, Answer::Answered}},
     "xcb",
     "wayland",
     {Kind::Wayland, Kind::X11}},
    {"X11SilentWaylandAnswers",
     "xcb;wayland",
     {{Kind::X11, Answer::Silent}, {Kind::Wayland, Answer::Answered}},
     "wayland",
     "xcb",
     {Kind::X11, Kind::Wayland}},
    {"BothSilent",
     "wayland;xcb",
     {{Kind::Wayland, Answer::Silent}, {Kind::X11, Answer::Silent}},
     "",
     "wayland",
     {Kind::Wayland, Kind::X11}},
    {"OnlyOneRefuses", "xcb", {{Kind::X11, Answer::Refused}}, "", "", {Kind::X11}},
    {"RefusedThenSilent",
     "wayland;xcb",
     {{Kind::Wayland, Answer::Refused}, {Kind::X11, Answer::Silent}},
     "",
     "xcb",
     {Kind::Wayland, Kind::X11}},
    {"PluginOptionsKept",
     "wayland-egl:opt;xcb",
     {{Kind::Wayland, Answer::Answered}},
     "wayland-egl:opt;xcb",
     "",
     {Kind::Wayland}},
    {"OtherPlatformsLeftToTheToolkit", "nessuna", {}, "nessuna", "", {}},
    {"OtherAfterARefusal", "xcb;offscreen", {{Kind::X11, Answer::Refused}}, "offscreen", "", {Kind::X11}},
    {"ThreeOfferedTheFirstSilent",
     "wayland;xcb;offscreen",
     {{Kind::Wayland, Answer::Silent}, {Kind::X11, Answer::Answered}},
     "xcb;offscreen",
     "wayland",
     {Kind::Wayland, Kind::X11}},
    {"EmptyEntriesPassedOver", ";xcb", {{Kind::X11, Answer::Answered}}, "xcb", "", {Kind::X11}},
};

class DisplayChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(DisplayChoice, StartsFromTheFirstThatAnswers)
{
    std::vector<Kind> asked;
    // The kind is recorded before its answer is looked up, so the order of the questions can be
    // compared afterwards, apart from the result.
    const auto choice = tramela::display::choose(GetParam().platforms, [&asked](Kind kind) {
        asked.push_back(kind);
        return GetParam().answers.at(kind);
    });
    EXPECT_EQ(choice.platforms, GetParam().chosen);
    EXPECT_EQ(choice.silentPlatform, GetParam().silentPlatform);
    EXPECT_EQ(asked, GetParam().asked);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, DisplayChoice, ::testing::ValuesIn(choiceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The lines are compared whole, so a change of wording has to be made here as well.
TEST(DisplayLines, SayWhatIsWrongAndWhatToDo)
{
    using namespace tramela::display;
    EXPECT_EQ(noDisplayLine(), "nessuno schermo disponibile; avviare il programma da una sessione grafica.");
    EXPECT_EQ(silentLine(Kind::X11),
              "lo schermo X11 non risponde da 10 secondi; avviare il programma da una sessione grafica che funzioni.");
    EXPECT_EQ(passedOverLine(Kind::Wayland, "xcb"),
              "lo schermo Wayland non risponde da 10 secondi; si usa quello X11.");
    // Only the first platform left decides which display is named; offscreen after it changes
    // nothing.
    EXPECT_EQ(passedOverLine(Kind::Wayland, "xcb;offscreen"),
              "lo schermo Wayland non risponde da 10 secondi; si usa quello X11.");
    // The plugin's variant and its options are dropped for the display's name: "wayland-egl:opt"
    // is reported as Wayland.
    EXPECT_EQ(passedOverLine(Kind::X11, "wayland-egl:opt;xcb"),
              "lo schermo X11 non risponde da 10 secondi; si usa quello Wayland.");
    // A platform that is neither X11 nor Wayland has no display name to show, so its own name is
    // quoted.
    EXPECT_EQ(passedOverLine(Kind::X11, "offscreen;xcb"),
              "lo schermo X11 non risponde da 10 secondi; si usa la grafica \"offscreen\".");
    EXPECT_EQ(missingPluginLine("wayland", ""),
              "manca il modulo \"wayland\" della grafica di Qt; installare il pacchetto qt6-wayland.");
    // The module is quoted in full, but the package is the same as for plain wayland. Naming where
    // the value came from adds the advice to remove it.
    EXPECT_EQ(missingPluginLine("wayland-egl", "QT_QPA_PLATFORM"),
              "manca il modulo \"wayland-egl\" della grafica di Qt; installare il pacchetto qt6-wayland, o togliere "
              "QT_QPA_PLATFORM.");
    // An unknown name is reported as a wrong value, not as a module to install.
    EXPECT_EQ(missingPluginLine("nessuna", "-platform"),
              "la grafica \"nessuna\" chiesta da -platform non esiste; togliere -platform, o darle un valore come xcb "
              "o wayland.");
    EXPECT_EQ(missingPluginLine("xcb", ""), noDisplayLine());
    EXPECT_EQ(missingWindowsPluginLine("windows", ""),
              "manca il modulo \"windows\" della grafica di Qt (platforms\\qwindows.dll); installare di nuovo "
              "tramela.");
    EXPECT_EQ(missingWindowsPluginLine("", ""),
              "manca il modulo \"windows\" della grafica di Qt (platforms\\qwindows.dll); installare di nuovo "
              "tramela.");
    // On Windows xcb counts as an unknown name, and windows is the one value suggested.
    EXPECT_EQ(missingWindowsPluginLine("xcb", "QT_QPA_PLATFORM"),
              "la grafica \"xcb\" chiesta da QT_QPA_PLATFORM non esiste; togliere QT_QPA_PLATFORM, o darle il "
              "valore windows.");
    EXPECT_EQ(missingPluginLine("", "QT_QPA_PLATFORM"), noDisplayLine());
}

} // namespace
