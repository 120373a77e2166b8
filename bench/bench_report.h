// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace tramela::bench {

// A figure is the median time of one benchmark over another's, with its goal.
struct Ratio
{
    std::string label;
    std::string numerator;
    std::string denominator;
    double goal; // at most
};

// " (under load: ...)" when the machine's load over the last minute was
// above half its cores, so that a figure taken beside other work says so;
// else nothing.
[[nodiscard]] std::string underLoad();

// Runs the registered benchmarks with repetitions (unless the command line
// says otherwise), then prints each ratio beside its goal.
int runAndReport(int argc, char **argv, const std::vector<Ratio> &ratios);

} // namespace tramela::bench
