// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// With fixed seeds, the kept pairs are spread evenly over each section's
// valid pairs: every operand as often as its share of valid pairs says,
// and the boundary pairs neither more nor less often than chance allows.
#include "exercises/operazioni.h"
#include "exercises/random_source.h"
#include "support/memory_target.h"
#include "support/sheet_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace tramela {
namespace {

// Upper tail of the chi-square distribution with k degrees of freedom:
// the regularised upper incomplete gamma function Q(k / 2, x / 2).
double chiSquareTail(double x, int k)
{
    // The gamma function takes half the degrees of freedom and half the statistic.
    const double a = k / 2.0;
    const double z = x / 2.0;
    // Nothing lies below zero, so the tail is the whole distribution. Returning here also keeps
    // log() away from zero.
    if (z <= 0)
        return 1.0;
    // The factor z^a e^-z / gamma(a) is built as a logarithm, because for large k its parts would
    // overflow before they cancel: gamma(200), for k = 400, is already past a double.
    const double logPrefix = a * std::log(z) - z - std::lgamma(a);
    // The series converges quickly below a + 1 and the continued fraction above it, so each is
    // used on its own side.
    if (z < a + 1) { // series for P, then Q = 1 - P
        double term = 1.0 / a, sum = term;
        for (int n = 1; n < 10000 && std::abs(term) > std::abs(sum) * 1e-15; ++n) {
            term *= z / (a + n);
            sum += term;
        }
        return 1.0 - sum * std::exp(logPrefix);
    }
    // Continued fraction for Q (modified Lentz).
    const double tiny = 1e-300;
    double b = z + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        // A denominator that is nearly zero is replaced by a tiny number, so the next division
        // stays finite.
        d = std::abs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::abs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        // Each step multiplies the result by delta; once that is 1 to within rounding, further
        // steps change nothing.
        if (std::abs(delta - 1) < 1e-15)
            break;
    }
    return std::exp(logPrefix) * h;
}

// Two-sided p-value of a count against a binomial expectation.
double binomialP(double observed, double trials, double p)
{
    // Uses the normal approximation, good for the 200000 trials used here. p must lie strictly
    // between 0 and 1, or the deviation is zero and the division below breaks down.
    const double sd = std::sqrt(trials * p * (1 - p));
    return std::erfc(std::abs(observed - trials * p) / sd / std::sqrt(2.0));
}

double chiSquareP(const std::vector<double> &observed, const std::vector<double> &expected)
{
    double x = 0;
    int categories = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        // A category with no expected count is left out of both the sum and the degrees of
        // freedom, as its term would divide by zero.
        if (expected[i] > 0) {
            x += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
            ++categories;
        }
    }
    // One degree of freedom is lost because observed and expected counts have the same total.
    return chiSquareTail(x, categories - 1);
}

TEST(Fairness, ChiSquareTailMatchesKnownValues)
{
    // Critical values of tables: Q = 0.05 at 3.841 (1 df) and 18.307 (10 df).
    EXPECT_NEAR(chiSquareTail(3.841, 1), 0.05, 1e-4);
    EXPECT_NEAR(chiSquareTail(18.307, 10), 0.05, 1e-4);
    EXPECT_NEAR(chiSquareTail(124.342, 100), 0.05, 1e-4);
}

struct SectionRule
{
    char sign;
    std::function<bool(int, int, int)> valid;
    std::function<bool(int, int, int)> boundary;
    const char *boundaryName;
};

// In the order of the sheet's sections, since the index also selects the counts. The rules are
// restated in whole numbers: a sum below lim + 1 is here a sum of at most l.
const std::array<SectionRule, 3> rules{{
    {'+', [](int a, int b, int l) { return a + b <= l; }, [](int a, int b, int l) { return a + b == l; },
     "sum equal to the limit"},
    {'-', [](int a, int b, int) { return a >= b; }, [](int a, int b, int) { return a == b; }, "equal operands"},
    {'x', [](int a, int b, int l) { return a * b <= l; }, [](int a, int b, int) { return a == 0 || b == 0; },
     "a zero factor"},
}};

TEST(Fairness, KeptPairsAreUniformOverTheValidPairs)
{
    constexpr int sheets = 20000;
    double smallest = 1.0;
    const char *smallestWhat = "";
    int smallestLimit = 0;
    for (const std::int16_t lim : std::array<std::int16_t, 8>{30, 40, 50, 60, 70, 80, 90, 100}) {
        // A fixed seed for each limit makes every run draw the same sheets, so the verdict does
        // not vary by chance.
        DefaultRandomSource random(1000u + static_cast<unsigned>(lim));
        test::MemoryTarget txt;
        // counts[section][a][b]
        std::vector<std::vector<std::vector<double>>> counts(
            3, std::vector<std::vector<double>>(lim, std::vector<double>(lim, 0.0)));
        for (int s = 0; s < sheets; ++s) {
            operazioni(txt, lim, random);
            const auto check = test::checkSheet(txt.text(), lim);
            // Stops the test at a bad sheet, before its operands are used as indices into counts.
            ASSERT_TRUE(check.ok()) << check.error;
            for (std::size_t i = 0; i < check.exercises.size(); ++i) {
                const auto &e = check.exercises[i];
                // Ten lines to a section: exercises 0 to 9 are additions, 10 to 19 subtractions
                // and 20 to 29 multiplications.
                counts[i / 10][e.first][e.second] += 1;
            }
        }
        for (std::size_t section = 0; section < rules.size(); ++section) {
            const SectionRule &rule = rules[section];
            double validPairs = 0, boundaryPairs = 0, boundaryKept = 0;
            std::vector<double> firstSeen(lim), secondSeen(lim), firstShare(lim), secondShare(lim);
            for (int a = 0; a < lim; ++a) {
                for (int b = 0; b < lim; ++b) {
                    firstSeen[a] += counts[section][a][b];
                    secondSeen[b] += counts[section][a][b];
                    if (!rule.valid(a, b, lim)) {
                        // A pair outside the rule must not have been kept even once; it also takes
                        // no part in the shares.
                        ASSERT_EQ(counts[section][a][b], 0);
                        continue;
                    }
                    validPairs += 1;
                    firstShare[a] += 1;
                    secondShare[b] += 1;
                    if (rule.boundary(a, b, lim)) {
                        boundaryPairs += 1;
                        boundaryKept += counts[section][a][b];
                    }
                }
            }
            const double lines = 10.0 * sheets;
            // Until here a share is the number of valid pairs holding that operand; this turns it
            // into an expected count. For additions with limit 30 there are 494 valid pairs, 30 of
            // them with first operand 0, so 0 is expected about 12146 times in 200000 lines.
            for (int v = 0; v < lim; ++v) {
                firstShare[v] *= lines / validPairs;
                secondShare[v] *= lines / validPairs;
            }
            const std::array<std::pair<const char *, double>, 3> ps{{
                {"first operand", chiSquareP(firstSeen, firstShare)},
                {"second operand", chiSquareP(secondSeen, secondShare)},
                {rule.boundaryName, binomialP(boundaryKept, lines, boundaryPairs / validPairs)},
            }};
            for (const auto &[what, p] : ps) {
                // The bound is far below usual significance levels because 72 values are tested: 8
                // limits, 3 sections, 3 checks each.
                EXPECT_GT(p, 1e-6) << "limit " << lim << " '" << rule.sign << "' " << what;
                // Kept for the printed summary alone; it has no part in passing or failing.
                if (p < smallest) {
                    smallest = p;
                    smallestWhat = what;
                    smallestLimit = lim;
                }
            }
        }
    }
    std::printf("smallest p-value: %.4g (%s, limit %d)\n", smallest, smallestWhat, smallestLimit);
}

} // namespace
} // namespace tramela
