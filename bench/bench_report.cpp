// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>

namespace tramela::bench {

namespace {

// Runs the registered benchmarks, keeps their medians and prints pairs of them as ratios with a
// verdict. runAndReport puts its own flags ahead of the caller's and hands the library a reporter
// that stores medians by benchmark name while still printing the usual table. Once the run is over
// it looks up both names of each ratio, and adds the load note, read once after the runs, to those
// it could measure.
class MedianReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &run : runs) {
            // The adjusted time is in the run's own unit: 3 ms arrives as 3 and is kept as 3 /
            // 1000 = 0.003.
            if (run.aggregate_name == "median") // in seconds, whatever unit it was shown in
                medians[run.run_name.str()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace

std::string underLoad()
{
    // Stays 0 where the file cannot be read, which then gives no note.
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    // On 8 cores a load of 4.0 gives no note, 4.1 does.
    if (load <= cores / 2.0)
        return {};
    char note[96];
    std::snprintf(note, sizeof note, " (under load: load average %.1f on %u cores)", load, cores);
    return note;
}

int runAndReport(int argc, char **argv, const std::vector<Ratio> &ratios)
{
    std::vector<char *> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    // Repetitions in turn, so a machine that slows down mid-run slows both
    // sides of a ratio alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Ahead of the user's flags, since the last of two equal flags wins. The pointers lead into
    // the three strings, which must outlive the parsing.
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data(), interleave.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\ncores: %u\n", std::thread::hardware_concurrency());
    const std::string load = underLoad();
    for (const auto &ratio : ratios) {
        const auto num = reporter.medians.find(ratio.numerator);
        const auto den = reporter.medians.find(ratio.denominator);
        // A filter that drops one side, or a single repetition, which has no median, ends here.
        if (num == reporter.medians.end() || den == reporter.medians.end()) {
            std::printf("%s: not measured\n", ratio.label.c_str());
            continue;
        }
        const double value = num->second / den->second;
        const bool met = value <= ratio.goal;
        std::printf("%s: %.2f (goal: at most %.2f) %s%s\n", ratio.label.c_str(), value, ratio.goal,
                    met ? "met" : "NOT MET", load.c_str());
    }
    std::fflush(stdout);
    // A missed goal shows in the text alone, not in the status.
    return 0;
}

} // namespace tramela::bench
