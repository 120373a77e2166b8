// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace tramela {

// Where a sheet is written: a text whose whole content is read and replaced.
class TextTarget
{
public:
    virtual ~TextTarget() = default;

    // The whole content; the view stays valid until the target next changes.
    [[nodiscard]] virtual std::string_view text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

} // namespace tramela
