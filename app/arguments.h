// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tramela::app {

// The command line as the program was given it. The toolkit takes its own
// options out of the argv it is handed: each start of it gets a fresh
// copy, so that none is lost when it starts again.
class Arguments
{
public:
    Arguments(int argc, const char *const *argv);

    // The value of a toolkit option ("-platform", "-display"), given as
    // "-name value" or "--name value"; the last one counts, as the toolkit
    // reads them.
    [[nodiscard]] std::optional<std::string> option(std::string_view name) const;
    void setOption(std::string_view name, const std::string &value);

    // A fresh copy for the toolkit to take its options out of, in count()
    // and values(); they must outlive the toolkit's start that uses them.
    void renew();
    int &count() { return m_count; }
    [[nodiscard]] char **values() { return m_pointers.data(); }

private:
    std::vector<std::string> m_given;
    std::vector<std::string> m_copy;
    std::vector<char *> m_pointers;
    int m_count = 0;
};

} // namespace tramela::app
