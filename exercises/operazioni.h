// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tramela {

class RandomSource;
class TextTarget;

// Replaces the content of txt with a sheet of 30 exercises for lim:
// 10 additions, 10 subtractions, 10 multiplications, one per CR LF line,
// results left blank. Each kept line is written to txt as soon as it is made.
void operazioni(TextTarget &txt, const std::int16_t &lim, RandomSource &random);

} // namespace tramela
