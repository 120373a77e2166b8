// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/text_target.h"

#include <string>
#include <string_view>

namespace tramela::test {

// A text target that is just a string: the core without a window.
class MemoryTarget final : public TextTarget
{
public:
    MemoryTarget() = default;
    explicit MemoryTarget(std::string text)
        : m_text(std::move(text))
    {
    }

    [[nodiscard]] std::string_view text() const override { return m_text; }
    void setText(std::string_view text) override
    {
        if (text.size() >= m_text.size() && text.starts_with(m_text))
            m_text.append(text.substr(m_text.size()));
        else
            m_text.assign(text);
    }

private:
    std::string m_text;
};

} // namespace tramela::test
