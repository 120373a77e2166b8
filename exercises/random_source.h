// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace tramela {

// The random generator the sheets are drawn from: seeded once per run,
// then asked for values in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void seedFromClock() = 0;
    // 0 <= r < 1, always.
    virtual double next() = 0;
};

class DefaultRandomSource final : public RandomSource
{
public:
    explicit DefaultRandomSource(std::uint64_t seed = 0);

    void seed(std::uint64_t value);
    void seedFromClock() override;
    double next() override;

    // 53 of the engine's bits as a value in [0, 1).
    [[nodiscard]] static double toUnit(std::uint64_t bits);

private:
    std::mt19937_64 m_engine;
};

// The one source of the process.
[[nodiscard]] RandomSource &processRandom();

} // namespace tramela
