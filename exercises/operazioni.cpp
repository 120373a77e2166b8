// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "operazioni.h"

#include "random_source.h"
#include "text_target.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace tramela {

namespace {

constexpr std::int16_t linesPerSection = 10;

// Plain decimal digits of a non-negative number, written at out.
char *writeNumber(char *out, int value)
{
    char digits[8];
    char *d = digits;
    do {
        *d++ = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (d != digits)
        *out++ = *--d;
    return out;
}

// floor(r * lim) for 0 <= r < 1: the product is never negative, so
// truncation is the floor. It is taken in double: a draw just below 1 must
// give lim - 1, which float arithmetic would round up to lim.
int operand(RandomSource &random, const std::int16_t &lim)
{
    return static_cast<int>(random.next() * lim);
}

// Draws pairs until ten are kept, writing each kept line at once.
template<class Keep>
void section(TextTarget &txt, std::string &content, const std::int16_t &lim, RandomSource &random,
             std::string_view sign, Keep keep)
{
    std::int16_t counter = 0;
    do {
        const auto first = static_cast<float>(operand(random, lim));
        const auto second = static_cast<std::int16_t>(operand(random, lim));
        if (keep(first, second)) {
            // The line goes after whatever the target holds now; the copy
            // is skipped when that is still what was last written.
            const std::string_view current = txt.text();
            if (current != content)
                content.assign(current);
            std::array<char, 32> line{};
            char *end = writeNumber(line.data(), static_cast<int>(first));
            end = std::copy(sign.begin(), sign.end(), end);
            end = writeNumber(end, second);
            end = std::copy_n("=\r\n", 3, end);
            content.append(line.data(), end);
            txt.setText(content);
            ++counter;
        }
    } while (counter != linesPerSection);
}

} // namespace

void operazioni(TextTarget &txt, const std::int16_t &lim, RandomSource &random)
{
    txt.setText({});

    // One buffer for the whole sheet, so a line costs no allocation.
    std::string content;
    content.reserve(static_cast<std::size_t>(3 * linesPerSection) * 16);

    // The tests are taken in float, as the first operand is held; every
    // value in them is a small whole number, exact in a float.
    const auto bound = static_cast<float>(lim + 1);
    section(txt, content, lim, random, " + ",
            [bound](float first, std::int16_t second) { return first + static_cast<float>(second) < bound; });
    section(txt, content, lim, random, " - ",
            [](float first, std::int16_t second) { return first - static_cast<float>(second) >= 0; });
    section(txt, content, lim, random, " x ",
            [bound](float first, std::int16_t second) { return first * static_cast<float>(second) < bound; });
}

} // namespace tramela
