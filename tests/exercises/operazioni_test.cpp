// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/operazioni.h"
#include "exercises/random_source.h"
#include "support/memory_target.h"
#include "support/scripted_source.h"
#include "support/sheet_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tramela {
namespace {

using test::checkSheet;
using test::drawFor;
using test::drawsFor;
using test::ScriptedSource;
using test::sheetText;

// Both parameterised suites in these tests run once per value listed here, so a limit added to the
// array is tested by both.
constexpr std::array<std::int16_t, 8> limits{30, 40, 50, 60, 70, 80, 90, 100};

// Many sheets from the real generator, each checked against every rule,
// and across them the bounds are reached, not just respected.
class SheetRules : public ::testing::TestWithParam<std::int16_t>
{
};

TEST_P(SheetRules, EverySheetKeepsTheRulesAndReachesTheBounds)
{
    const std::int16_t lim = GetParam();
    // The seed depends only on the limit, so a failing sheet comes out the same on the next run,
    // while each limit has a sequence of its own.
    DefaultRandomSource random(20261218u + static_cast<unsigned>(lim));
    // One target serves all 300 sheets: each call starts from the previous sheet, and lines left
    // over would fail the count of 30.
    test::MemoryTarget txt;

    // The flags gather over all sheets of a limit, since a single sheet of 30 lines need not reach
    // every bound.
    bool sumAtLimit = false, equalOperands = false, zeroFactor = false;
    bool productAtLimit = false, zeroFirst = false, zeroSecond = false;
    int largest = 0;
    for (int sheet = 0; sheet < 300; ++sheet) {
        operazioni(txt, lim, random);
        const auto check = checkSheet(txt.text(), lim);
        // An assertion, so the loop stops at the first bad sheet; its list of exercises would be
        // cut short and make the flags below misleading.
        ASSERT_TRUE(check.ok()) << "limit " << lim << ", sheet " << sheet << ": " << check.error;
        for (const auto &e : check.exercises) {
            sumAtLimit |= e.sign == '+' && e.first + e.second == lim;
            equalOperands |= e.sign == '-' && e.first == e.second;
            zeroFactor |= e.sign == 'x' && (e.first == 0 || e.second == 0);
            // Each limit is a product of two smaller numbers, such as 2 x 15 for 30, so this can
            // come true although no operand equals the limit.
            productAtLimit |= e.sign == 'x' && e.first * e.second == lim;
            zeroFirst |= e.first == 0;
            zeroSecond |= e.second == 0;
            largest = std::max({largest, e.first, e.second});
        }
    }
    EXPECT_TRUE(sumAtLimit);
    EXPECT_TRUE(equalOperands);
    EXPECT_TRUE(zeroFactor);
    EXPECT_TRUE(productAtLimit);
    // Zero has to appear on either side, though not in the same exercise.
    EXPECT_TRUE(zeroFirst && zeroSecond);
    // checkSheet already refuses operands from lim upwards, so this fails only when lim - 1 never
    // turned up.
    EXPECT_EQ(largest, lim - 1);
}

INSTANTIATE_TEST_SUITE_P(AllLimits, SheetRules, ::testing::ValuesIn(limits),
                         [](const auto &info) { return "Limit" + std::to_string(info.param); });

// A scripted source fixes every line: the order of the draws, the pairs
// dropped (each still costing two draws) and no gap between sections.
TEST(Operazioni, ScriptedDrawsGiveExactLines)
{
    const int lim = 30;
    // 15 + 15 and 29 + 1 both come to exactly 30, which is still allowed. They are the first two
    // of the ten additions.
    std::vector<std::pair<int, int>> pairs{
        {15, 15}, {29, 2}, {29, 1}, // 29 + 2 is 31: dropped
    };
    // Eight more additions, 0 + 0 to 7 + 0, complete the ten; one pair too few or too many here
    // would shift every later section.
    for (int i = 0; i < 8; ++i)
        pairs.emplace_back(i, 0);
    // Equal operands are kept, as a difference of 0 is not negative: two subtractions here and
    // eight from the loop below make ten.
    pairs.insert(pairs.end(), {{3, 4}, {4, 4}, {0, 0}}); // 3 - 4 is negative: dropped
    for (int i = 0; i < 8; ++i)
        pairs.emplace_back(7, i);
    // Three of these four are kept, among them 5 x 6, which is exactly 30; the seven products that
    // follow make ten.
    pairs.insert(pairs.end(), {{0, 29}, {6, 6}, {5, 6}, {29, 0}}); // 6 x 6 is 36: dropped
    for (int i = 0; i < 7; ++i)
        pairs.emplace_back(1, i + 1);

    ScriptedSource random(drawsFor(pairs, lim));
    test::MemoryTarget txt;
    // The braces accept lim without a narrowing error because it is a constant whose value fits in
    // 16 bits.
    operazioni(txt, std::int16_t{lim}, random);

    std::vector<std::string> expected{"15 + 15=", "29 + 1="};
    for (int i = 0; i < 8; ++i)
        expected.push_back(std::to_string(i) + " + 0=");
    expected.insert(expected.end(), {"4 - 4=", "0 - 0="});
    for (int i = 0; i < 8; ++i)
        expected.push_back("7 - " + std::to_string(i) + "=");
    expected.insert(expected.end(), {"0 x 29=", "5 x 6=", "29 x 0="});
    for (int i = 0; i < 7; ++i)
        expected.push_back("1 x " + std::to_string(i + 1) + "=");

    EXPECT_EQ(txt.text(), sheetText(expected));
    // 33 pairs were scripted, 30 kept and 3 dropped, so 66 draws must have been taken.
    EXPECT_EQ(random.drawn(), 2 * pairs.size());
}

TEST(Operazioni, DrawsNothingBeyondTheLastKeptPair)
{
    const int lim = 50;
    // Pairs of zeros are kept in all three sections, so 30 lines need exactly 60 draws. For limit
    // 50 each draw is 0.5 / 50 = 0.01.
    std::vector<double> draws(2 * 30, drawFor(0, lim));
    // One draw more than the sheet needs: reading ahead would use it up and leave 0 remaining
    // instead of 1.
    draws.push_back(drawFor(1, lim));
    ScriptedSource random(draws);
    test::MemoryTarget txt;
    operazioni(txt, std::int16_t{lim}, random);
    EXPECT_EQ(random.remaining(), 1u);
}

// A draw of 0 gives 0 and the largest double below 1 gives lim - 1, never
// lim, at every limit.
class OperandRange : public ::testing::TestWithParam<std::int16_t>
{
};

TEST_P(OperandRange, ExtremeDrawsGiveZeroAndLimitLessOne)
{
    const std::int16_t lim = GetParam();
    const double top = std::nextafter(1.0, 0.0);
    // Two pairs, lim - 1 with 0 and then 0 with lim - 1.
    std::vector<double> draws{top, 0.0, 0.0, top}; // additions
    // Zeros fill the section up to 20 draws, ten pairs, so that the values inserted next open the
    // subtractions.
    draws.resize(2 * 10, 0.0);
    // lim - 1 minus itself, then minus 0. The pair 0 and lim - 1 is left out: its negative
    // difference would be dropped and move all later pairs.
    draws.insert(draws.end(), {top, top, top, 0.0}); // subtractions
    draws.resize(2 * 20, 0.0);
    draws.insert(draws.end(), {top, 0.0, 0.0, top}); // multiplications
    draws.resize(2 * 30, 0.0);
    ScriptedSource random(draws);
    test::MemoryTarget txt;
    operazioni(txt, lim, random);

    const std::string m = std::to_string(lim - 1);
    const std::string text(txt.text());
    const std::array<std::string, 6> bounds{m + " + 0=", "0 + " + m + "=", m + " - " + m + "=",
                                            m + " - 0=", m + " x 0=",      "0 x " + m + "="};
    for (const std::string &line : bounds) {
        // The CR LF in the search makes the match run to the end of a line.
        EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line;
    }
    EXPECT_TRUE(checkSheet(text, lim).ok()) << checkSheet(text, lim).error;
}

INSTANTIATE_TEST_SUITE_P(AllLimits, OperandRange, ::testing::ValuesIn(limits),
                         [](const auto &info) { return "Limit" + std::to_string(info.param); });

// Records what the generator writes, starting from text a user typed.
class RecordingTarget final : public TextTarget
{
public:
    // The initial text is not put in writes, so the first entry there is the generator's own first
    // write.
    explicit RecordingTarget(std::string initial)
        : m_text(std::move(initial))
    {
    }

    [[nodiscard]] std::string_view text() const override { return m_text; }
    void setText(std::string_view text) override
    {
        m_text.assign(text);
        // Keeps the whole text after each write, not just what was added, so that neighbouring
        // entries can be compared.
        writes.push_back(m_text);
    }

    std::vector<std::string> writes;

private:
    std::string m_text;
};

TEST(Operazioni, ClearsFirstThenWritesEachLineAtOnce)
{
    RecordingTarget txt("scritto a mano\r\n1 + 1=\r\n");
    DefaultRandomSource random(7);
    operazioni(txt, std::int16_t{60}, random);

    // One write that clears and 30 that add a line each. The assertion also guards front() below
    // against an empty vector.
    ASSERT_EQ(txt.writes.size(), 31u);
    EXPECT_EQ(txt.writes.front(), "");
    for (std::size_t i = 1; i < txt.writes.size(); ++i) {
        const std::string &before = txt.writes[i - 1];
        const std::string &after = txt.writes[i];
        // Has to hold before the next step: substr throws when before is longer than after.
        ASSERT_TRUE(after.starts_with(before)) << "write " << i;
        const std::string added = after.substr(before.size());
        EXPECT_TRUE(added.ends_with("\r\n")) << added;
        // The first CR LF must also be the last two characters: in "7 + 4=" with its line end, 8
        // characters long, it is found at 6.
        EXPECT_EQ(added.find("\r\n"), added.size() - 2) << "one line per write: " << added;
    }
    EXPECT_TRUE(checkSheet(txt.text(), 60).ok());
}

TEST(Operazioni, ASecondCallReplacesTheWholeSheet)
{
    test::MemoryTarget txt("testo digitato");
    DefaultRandomSource random(11);
    operazioni(txt, std::int16_t{100}, random);
    // A copy, since the view from text() would not outlast the next write to the target.
    const std::string first(txt.text());
    EXPECT_TRUE(checkSheet(first, 100).ok());
    EXPECT_EQ(first.find("testo digitato"), std::string::npos);

    // The old sheet and the typed line both stay in the target, so a second call that only
    // appended would fail the check for 30 lines.
    txt.setText(first + "altro testo\r\n");
    operazioni(txt, std::int16_t{30}, random);
    const auto check = checkSheet(txt.text(), 30);
    EXPECT_TRUE(check.ok()) << check.error;
}

TEST(DefaultRandomSource, StaysBelowOne)
{
    // With all 64 bits set, a plain conversion to double rounds up to 2^64, and dividing by 2^64
    // would give exactly 1.
    EXPECT_LT(DefaultRandomSource::toUnit(~std::uint64_t{0}), 1.0);
    EXPECT_EQ(DefaultRandomSource::toUnit(~std::uint64_t{0}), std::nextafter(1.0, 0.0));
    EXPECT_EQ(DefaultRandomSource::toUnit(0), 0.0);

    DefaultRandomSource random(3);
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(DefaultRandomSource, ClockSeedsDifferEvenWithinOneSecond)
{
    DefaultRandomSource a;
    DefaultRandomSource b;
    // Seeded one right after the other, the two sources normally see the same second; a seed made
    // of whole seconds alone would give both the same draws.
    a.seedFromClock();
    b.seedFromClock();
    std::vector<double> fromA, fromB;
    for (int i = 0; i < 4; ++i) {
        fromA.push_back(a.next());
        fromB.push_back(b.next());
    }
    EXPECT_NE(fromA, fromB);
}

TEST(DefaultRandomSource, ProcessSourceIsOne)
{
    // Comparing addresses shows that both calls hand out the same object, not two equal ones.
    EXPECT_EQ(&processRandom(), &processRandom());
}

} // namespace
} // namespace tramela
