// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_check.h"

#include <array>

namespace tramela::test {

namespace {

constexpr std::array<char, 3> signs{'+', '-', 'x'};

// A plain decimal number: digits only, no leading zero unless it is 0.
bool readNumber(std::string_view &rest, int &value)
{
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    // At most four digits keeps the value within 9999, so neither it nor a sum or product of two
    // can overflow an int. "0" passes, "07" does not.
    if (digits == 0 || digits > 4 || (digits > 1 && rest[0] == '0'))
        return false;
    value = 0;
    for (std::size_t i = 0; i < digits; ++i)
        value = value * 10 + (rest[i] - '0');
    // The view moves on only after success; a refused number leaves both rest and value untouched.
    rest.remove_prefix(digits);
    return true;
}

bool readExercise(std::string_view line, Exercise &exercise)
{
    // readNumber has already cut the first number off: "15 + 15=" leaves " + 15=". The size is
    // tested before the characters are indexed.
    if (!readNumber(line, exercise.first) || line.size() < 3 || line[0] != ' ' || line[2] != ' ')
        return false;
    exercise.sign = line[1];
    line.remove_prefix(3);
    // Nothing but "=" may remain, so an answer or a space after it is refused.
    return readNumber(line, exercise.second) && line == "=";
}

std::string describe(std::size_t index, std::string_view line, std::string_view why)
{
    return "line " + std::to_string(index + 1) + " \"" + std::string(line) + "\": " + std::string(why);
}

} // namespace

SheetCheck checkSheet(std::string_view text, int lim)
{
    SheetCheck check;
    // This also ensures that the search in the loop finds a line end each time round.
    if (!text.ends_with("\r\n")) {
        check.error = "the sheet does not end with CR LF";
        return check;
    }
    std::size_t index = 0;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 2);
        // Tested before the line is read, which keeps index / 10 within the three signs.
        if (index == 30) {
            check.error = "more than 30 lines";
            return check;
        }
        Exercise e;
        // A lone CR or LF inside a line is no line end here and is refused.
        if (line.find_first_of("\r\n") != std::string_view::npos || !readExercise(line, e)) {
            check.error = describe(index, line, "not an exercise line");
            return check;
        }
        if (e.sign != signs[index / 10]) {
            check.error = describe(index, line, "wrong operation for its place");
            return check;
        }
        if (e.first >= lim || e.second >= lim) {
            check.error = describe(index, line, "operand not below the limit");
            return check;
        }
        const bool inBound = (e.sign == '+' && e.first + e.second <= lim) || (e.sign == '-' && e.first >= e.second)
            || (e.sign == 'x' && e.first * e.second <= lim);
        if (!inBound) {
            check.error = describe(index, line, "result out of bounds");
            return check;
        }
        // Reached only by lines that passed, so after an error the list holds the good lines
        // before it.
        check.exercises.push_back(e);
        ++index;
    }
    if (index != 30)
        check.error = std::to_string(index) + " lines instead of 30";
    return check;
}

std::string sheetText(const std::vector<std::string> &lines)
{
    std::string text;
    for (const auto &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace tramela::test
