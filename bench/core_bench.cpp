// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One sheet into an in-memory target, beside the same number of draws alone.
#include "bench_report.h"
#include "exercises/operazioni.h"
#include "exercises/random_source.h"
#include "support/memory_target.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>

namespace {

using namespace tramela;

// Times the making of whole batches of sheets against the bare random draws such a batch uses up,
// so their ratio tells what the generator adds to its random numbers. A counting source first runs
// one batch untimed to learn the number of draws; the draws-alone benchmark then makes that many.
// Both timed loops go back to this seed at each iteration, so each iteration repeats the same
// work.
constexpr std::uint64_t seed = 20261218;
constexpr int sheetsPerBatch = 256;

// Counts the draws a batch of sheets takes, so the draws-alone run makes
// exactly as many from the same seed.
class CountingSource final : public RandomSource
{
public:
    // Does nothing, so the sequence stays the fixed one and the count can be repeated.
    void seedFromClock() override {}
    double next() override
    {
        ++count;
        return inner.next();
    }
    DefaultRandomSource inner{seed};
    std::int64_t count = 0;
};

std::int64_t drawsPerBatch(std::int16_t lim)
{
    // The library calls a benchmark function several times for one limit; the count is worked out
    // at the first call only.
    static std::map<std::int16_t, std::int64_t> cache;
    if (auto it = cache.find(lim); it != cache.end())
        return it->second;
    CountingSource counter;
    test::MemoryTarget txt;
    for (int i = 0; i < sheetsPerBatch; ++i)
        operazioni(txt, lim, counter);
    return cache[lim] = counter.count;
}

// Through the base class, as the generator sees it.
RandomSource &source(DefaultRandomSource &s)
{
    // The compiler must assume the pointer has changed, so it cannot bind next() to the concrete
    // class: both sides pay for the virtual call.
    RandomSource *p = &s;
    benchmark::DoNotOptimize(p);
    return *p;
}

void BM_Sheet(benchmark::State &state)
{
    const auto lim = static_cast<std::int16_t>(state.range(0));
    DefaultRandomSource random;
    RandomSource &r = source(random);
    test::MemoryTarget txt;
    for (auto _ : state) {
        random.seed(seed);
        for (int i = 0; i < sheetsPerBatch; ++i)
            operazioni(txt, lim, r);
        benchmark::DoNotOptimize(txt.text().data());
    }
    state.SetItemsProcessed(state.iterations() * sheetsPerBatch);
}

void BM_Draws(benchmark::State &state)
{
    const auto lim = static_cast<std::int16_t>(state.range(0));
    const std::int64_t draws = drawsPerBatch(lim);
    DefaultRandomSource random;
    RandomSource &r = source(random);
    for (auto _ : state) {
        random.seed(seed);
        double sum = 0;
        for (std::int64_t i = 0; i < draws; ++i)
            sum += r.next();
        // Without a use of the sum the compiler could drop the draws.
        benchmark::DoNotOptimize(sum);
    }
    // Counted in sheets, not draws, so the rates of both benchmarks compare directly: 10
    // iterations are 2560 sheets on either side.
    state.SetItemsProcessed(state.iterations() * sheetsPerBatch);
}

void limits(benchmark::internal::Benchmark *b)
{
    // Each limit becomes part of the benchmark's name, as in BM_Sheet/100; the ratio in main finds
    // its medians by that name, so 100 must stay in the list.
    for (int lim : {30, 40, 50, 60, 70, 80, 90, 100})
        b->Arg(lim);
}

BENCHMARK(BM_Sheet)->Apply(limits);
BENCHMARK(BM_Draws)->Apply(limits);

} // namespace

int main(int argc, char **argv)
{
    return tramela::bench::runAndReport(
        argc, argv,
        {
            {"core: sheet / draws alone at limit 100", "BM_Sheet/100", "BM_Draws/100", 2.0},
        });
}
