// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/random_source.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace tramela::test {

// Yields the values it was given, in order, and counts them.
// Drawing past the end throws, so a wrong draw count cannot loop forever.
class ScriptedSource final : public RandomSource
{
public:
    explicit ScriptedSource(std::vector<double> values)
        : m_values(std::move(values))
    {
    }

    void seedFromClock() override { ++m_seeds; }
    double next() override
    {
        if (m_drawn == m_values.size())
            throw std::out_of_range("scripted source exhausted");
        return m_values[m_drawn++];
    }

    [[nodiscard]] std::size_t drawn() const { return m_drawn; }
    [[nodiscard]] std::size_t remaining() const { return m_values.size() - m_drawn; }
    [[nodiscard]] int seeds() const { return m_seeds; }

private:
    std::vector<double> m_values;
    std::size_t m_drawn = 0;
    int m_seeds = 0;
};

// The draw that yields operand n for the limit: the middle of n's interval.
[[nodiscard]] inline double drawFor(int n, int lim)
{
    return (n + 0.5) / lim;
}

// Draws for a list of (first, second) operand pairs.
[[nodiscard]] inline std::vector<double> drawsFor(const std::vector<std::pair<int, int>> &pairs, int lim)
{
    std::vector<double> draws;
    for (const auto &[first, second] : pairs) {
        draws.push_back(drawFor(first, lim));
        draws.push_back(drawFor(second, lim));
    }
    return draws;
}

} // namespace tramela::test
