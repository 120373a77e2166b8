// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tramela::test {

struct Exercise
{
    int first = 0;
    char sign = '?';
    int second = 0;

    friend bool operator==(const Exercise &, const Exercise &) = default;
};

struct SheetCheck
{
    std::vector<Exercise> exercises;
    std::string error; // empty when the sheet keeps every rule

    [[nodiscard]] bool ok() const { return error.empty(); }
};

// Reads a sheet and checks every rule of one: 30 CR LF lines, 10 each of
// " + ", " - ", " x " in that order, plain decimal operands in 0..lim-1,
// sums and products at most lim, differences not negative.
[[nodiscard]] SheetCheck checkSheet(std::string_view text, int lim);

// The sheet text for the given lines, CR LF after each.
[[nodiscard]] std::string sheetText(const std::vector<std::string> &lines);

} // namespace tramela::test
