// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <chrono>

namespace tramela {

DefaultRandomSource::DefaultRandomSource(std::uint64_t seed)
    : m_engine(seed)
{
}

void DefaultRandomSource::seed(std::uint64_t value)
{
    m_engine.seed(value);
}

void DefaultRandomSource::seedFromClock()
{
    // Nanoseconds of both clocks, so two runs started in the same second
    // (or with the wall clock set back) still differ.
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto mono = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                      static_cast<std::uint32_t>(mono), static_cast<std::uint32_t>(mono >> 32)};
    m_engine.seed(seq);
}

double DefaultRandomSource::next()
{
    return toUnit(m_engine());
}

double DefaultRandomSource::toUnit(std::uint64_t bits)
{
    // Exact in a double, and at most 1 - 2^-53: never 1, whatever the
    // platform's own distributions would do.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

RandomSource &processRandom()
{
    static DefaultRandomSource source;
    return source;
}

} // namespace tramela
