// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

using tramela::scale::Fault;
using tramela::scale::Screen;
using tramela::scale::Source;

// An empty optional means no fault was found; the name lets the tables below read as a verdict.
constexpr std::optional<Fault> usable = std::nullopt;

// One value as its source would hold it, with the fault expected from the text alone: no screen
// takes part here.
struct ValueCase
{
    const char *name;
    Source source;
    const char *value;
    std::optional<Fault> fault;
};

// A row is shown by its name.
void PrintTo(const ValueCase &row, std::ostream *out)
{
    *out << row.name;
}

// Both limits are inclusive: 0.5 and 50 are usable, 0.4999 and 50.01 are not. The font sources use
// the same limits times 96, so 48 (96 x 0.5) and 4800 (96 x 50) still pass. Zero, negative,
// infinite and overflowing values are no scale at all, rather than too small or too large. In a
// list each entry is judged, and NotAScale wins over TooSmall even when it comes later. A screen's
// name ends at the last equals sign: "a=b=2" gives 2, where a split at the first would leave
// "b=2".
const ValueCase valueCases[] = {
    {"ScaleTwo", Source::ScaleFactor, "2", usable},
    {"ScaleOneAndAHalf", Source::ScaleFactor, "1.5", usable},
    {"ScaleThreeQuarters", Source::ScaleFactor, "0.75", usable},
    {"ScaleWithSpacesAround", Source::ScaleFactor, " 2 ", usable},
    {"ScaleWithAPlus", Source::ScaleFactor, "+1.25", usable},
    {"ScaleHalfIsTheSmallest", Source::ScaleFactor, "0.5", usable},
    {"ScaleFiftyIsTheLargest", Source::ScaleFactor, "50", usable},
    {"ScaleJustBelowHalf", Source::ScaleFactor, "0.4999", Fault::TooSmall},
    {"ScaleAThousandth", Source::ScaleFactor, "0.001", Fault::TooSmall},
    {"ScaleTenToTheMinusTen", Source::ScaleFactor, "1e-10", Fault::TooSmall},
    {"ScaleJustAboveFifty", Source::ScaleFactor, "50.01", Fault::TooLarge},
    {"ScaleABillion", Source::ScaleFactor, "1e9", Fault::TooLarge},
    {"ScaleNegative", Source::ScaleFactor, "-1", Fault::NotAScale},
    {"ScaleZero", Source::ScaleFactor, "0", Fault::NotAScale},
    {"ScaleMinusZero", Source::ScaleFactor, "-0", Fault::NotAScale},
    {"ScaleWords", Source::ScaleFactor, "abc", Fault::NotAScale},
    {"ScaleWithATail", Source::ScaleFactor, "2x", Fault::NotAScale},
    {"ScaleEmpty", Source::ScaleFactor, "", Fault::NotAScale},
    {"ScaleNotANumber", Source::ScaleFactor, "nan", Fault::NotAScale},
    {"ScaleInfinite", Source::ScaleFactor, "inf", Fault::NotAScale},
    {"ScalePastTheLargestDouble", Source::ScaleFactor, "1e999", Fault::NotAScale},
    {"ScaleWithADecimalComma", Source::ScaleFactor, "1,5", Fault::NotAScale},
    {"ScaleTwoNumbers", Source::ScaleFactor, "2 2", Fault::NotAScale},
    {"ScaleInHexadecimal", Source::ScaleFactor, "0x2", Fault::NotAScale},
    {"ScaleTwoSigns", Source::ScaleFactor, "+-2", Fault::NotAScale},
    {"ScreensOne", Source::ScreenScaleFactors, "2", usable},
    {"ScreensInOrder", Source::ScreenScaleFactors, "2;1.5", usable},
    {"ScreensByName", Source::ScreenScaleFactors, "HDMI-1=2;DP-1=1.5", usable},
    {"ScreensWithAnEmptyEntry", Source::ScreenScaleFactors, "2;", usable},
    {"ScreensNameWithAnEqualsSign", Source::ScreenScaleFactors, "a=b=2", usable},
    {"ScreensFiftyLeftToTheScreens", Source::ScreenScaleFactors, "50", usable},
    {"ScreensAThousandth", Source::ScreenScaleFactors, "0.001", Fault::TooSmall},
    {"ScreensOneOfTwoTooSmall", Source::ScreenScaleFactors, "1;0.1", Fault::TooSmall},
    {"ScreensFiftyOne", Source::ScreenScaleFactors, "51", Fault::TooLarge},
    {"ScreensOneNotANumber", Source::ScreenScaleFactors, "1;abc", Fault::NotAScale},
    {"ScreensNotANumberOutweighsTooSmall", Source::ScreenScaleFactors, "0.1;abc", Fault::NotAScale},
    {"ScreensNamedZero", Source::ScreenScaleFactors, "screen=0", Fault::NotAScale},
    {"ScreensNoName", Source::ScreenScaleFactors, "=2", Fault::NotAScale},
    {"DpiAsDesigned", Source::FontDpi, "96", usable},
    {"DpiTwice", Source::FontDpi, "192", usable},
    {"DpiHalfIsTheSmallest", Source::FontDpi, "48", usable},
    {"DpiFiftyTimesIsTheLargest", Source::FontDpi, "4800", usable},
    {"DpiJustBelowHalf", Source::FontDpi, "47", Fault::TooSmall},
    {"DpiJustAboveFiftyTimes", Source::FontDpi, "4801", Fault::TooLarge},
    {"DpiAHundredThousand", Source::FontDpi, "100000", Fault::TooLarge},
    {"DpiPastTheLargestLong", Source::FontDpi, "99999999999999999999999", Fault::NotAScale},
    {"DpiNotWhole", Source::FontDpi, "96.5", Fault::NotAScale},
    {"DpiWords", Source::FontDpi, "abc", Fault::NotAScale},
    {"DpiZero", Source::FontDpi, "0", Fault::NotAScale},
    {"DpiNegative", Source::FontDpi, "-96", Fault::NotAScale},
    {"DesktopDpiTwice", Source::XftDpi, "192", usable},
    {"DesktopDpiFourHundredAndMore", Source::XftDpi, "100000", Fault::TooLarge},
};

// Adds nothing to the base class; it gives the parameterised test its suite name and row type.
class ScaleValue : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(ScaleValue, IsSetAsideOnlyWhereNoWindowCouldUseIt)
{
    // The value is printed in quotes on failure, so that spaces around it can be seen.
    EXPECT_EQ(tramela::scale::faultOf(GetParam().source, GetParam().value), GetParam().fault)
        << '"' << GetParam().value << '"';
}

// Test names are built from the rows' names, which therefore must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Values, ScaleValue, ::testing::ValuesIn(valueCases),
                         [](const auto &info) { return std::string(info.param.name); });

// One set of screens, each given as width, height, scale and dpi, with the verdict expected for
// all of them together.
struct ScreensCase
{
    const char *name;
    std::vector<Screen> screens;
    // One screen that can show the window is enough for usable, as with the small screen beside
    // the large one. When none can, and the reasons differ, the row expects TooLarge.
    std::optional<Fault> fault;
};

// A row is shown by its name.
void PrintTo(const ScreensCase &row, std::ostream *out)
{
    *out << row.name;
}

// The window is 329 x 281 at scale 1.
const ScreensCase screensCases[] = {
    {"OneScreenAtOne", {{1280, 1024, 1, 96}}, usable},
    {"OneScreenAtThree", {{1280, 1024, 3, 96}}, usable},
    {"OneScreenAtFour", {{1280, 1024, 4, 96}}, Fault::TooLarge},
    {"ExactlyTheWindowsSize", {{329, 281, 1, 96}}, usable},
    {"OnePixelNarrower", {{328, 281, 1, 96}}, Fault::TooLarge},
    {"OnePixelLower", {{329, 280, 1, 96}}, Fault::TooLarge},
    {"RoundedScreenSizeAtAFraction", {{1279.5, 1023.6, 4.16667 * 0.75, 96}}, usable},
    {"AtAQuarter", {{1280, 1024, 0.25, 96}}, Fault::TooSmall},
    {"AtHalf", {{1280, 1024, 0.5, 96}}, usable},
    {"TextAtTwentyDpi", {{1280, 1024, 1, 20}}, Fault::TooSmall},
    {"TextAtSixtyDpi", {{1280, 1024, 1, 60}}, usable},
    {"AtTenToTheMinusTen", {{1280, 1024, 1e-10, 96}}, Fault::TooSmall},
    {"AtTenToTheThreeHundred", {{1280, 1024, 1e300, 96}}, Fault::TooLarge},
    {"NotANumberOfPixels", {{1280, 1024, std::numeric_limits<double>::quiet_NaN(), 96}}, Fault::TooSmall},
    {"ASmallScreenBesideALargeOne", {{200, 150, 1, 96}, {1280, 1024, 1, 96}}, usable},
    {"TooLargeOnOneTooSmallOnTheOther", {{1280, 1024, 4, 96}, {1280, 1024, 0.1, 96}}, Fault::TooLarge},
    {"NoScreenAtAll", {}, usable},
};

class ScaleOnScreens : public ::testing::TestWithParam<ScreensCase>
{
};

// The window's size times the scale must fit within the screen. At scale 3 it takes 987 x 843 and
// fits 1280 x 1024; at 4 it takes 1316 x 1124 and does not. An exact fit counts as fitting. Text
// has its own lower limit: 20 dpi is about 0.21 of the usual 96 and too small, 60 dpi is about
// 0.63 and passes.
TEST_P(ScaleOnScreens, UsableWhereTheWindowFitsAScreenAndCanBeRead)
{
    // A scale that is not a number must come out as a fault, although comparisons with it are
    // false. With no screens there is nothing to fail against, so the answer is usable.
    EXPECT_EQ(tramela::scale::faultOn(GetParam().screens, 329, 281), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleOnScreens, ::testing::ValuesIn(screensCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ScaleTries, EachSourceAloneThenAllTogether)
{
    using Tries = std::vector<std::vector<Source>>;
    EXPECT_EQ(tramela::scale::triesFor({}), Tries{});
    // For a single source, alone and all together are the same try, so it appears once.
    EXPECT_EQ(tramela::scale::triesFor(std::vector{Source::XftDpi}), Tries{{Source::XftDpi}});
    // The single sources come in the order given, and the full set comes last. The outer
    // parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(tramela::scale::triesFor(std::vector{Source::ScaleFactor, Source::ScreenScaleFactors}),
              (Tries{{Source::ScaleFactor},
                     {Source::ScreenScaleFactors},
                     {Source::ScaleFactor, Source::ScreenScaleFactors}}));
}

// Each kind of fault has a sentence of its own, and all of them end by saying that the screen's
// scale is used instead.
TEST(ScaleLine, NamesTheSourceItsValueAndWhy)
{
    using tramela::scale::lineFor;
    EXPECT_EQ(lineFor(Source::ScaleFactor, "abc", Fault::NotAScale),
              "QT_SCALE_FACTOR \"abc\" non è una scala utilizzabile; si usa la scala dello schermo.");
    EXPECT_EQ(lineFor(Source::ScreenScaleFactors, "0.001", Fault::TooSmall),
              "con QT_SCREEN_SCALE_FACTORS \"0.001\" la finestra sarebbe troppo piccola per leggerla; si usa la "
              "scala dello schermo.");
    EXPECT_EQ(lineFor(Source::FontDpi, "100000", Fault::TooLarge),
              "con QT_FONT_DPI \"100000\" la finestra non entra in nessuno schermo; si usa la scala dello schermo.");
    // The desktop's setting is shown as Xft.dpi, while the other sources are shown by their
    // environment variables.
    EXPECT_EQ(lineFor(Source::XftDpi, "400", Fault::TooLarge),
              "con Xft.dpi \"400\" la finestra non entra in nessuno schermo; si usa la scala dello schermo.");
    // The newline, the escape character and the delete character each become one question mark, so
    // a value can neither break the line nor send a command to the terminal. The printable "[31m"
    // after the escape stays.
    EXPECT_EQ(lineFor(Source::ScaleFactor, "2\n\x1b[31m\x7f", Fault::NotAScale),
              "QT_SCALE_FACTOR \"2??[31m?\" non è una scala utilizzabile; si usa la scala dello schermo.");
}

} // namespace
