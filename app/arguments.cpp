// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arguments.h"

namespace tramela::app {

namespace {

bool isOption(std::string_view argument, std::string_view name)
{
    // One dash is dropped, so "--platform" and "-platform" both match a name given as "-platform";
    // the name must carry its own single dash.
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return argument == name;
}

} // namespace

Arguments::Arguments(int argc, const char *const *argv)
{
    for (int i = 0; i < argc && argv[i] != nullptr; ++i)
        m_given.emplace_back(argv[i]);
}

std::optional<std::string> Arguments::option(std::string_view name) const
{
    std::optional<std::string> value;
    // Starts after the program's name and stops before the last argument, which has no value to
    // follow it.
    for (std::size_t i = 1; i + 1 < m_given.size(); ++i) {
        if (isOption(m_given[i], name))
            value = m_given[++i];
    }
    return value;
}

void Arguments::setOption(std::string_view name, const std::string &value)
{
    // Index 0 is the program's name, never a value, so it can stand for "not given"; then nothing
    // changes.
    std::size_t last = 0;
    for (std::size_t i = 1; i + 1 < m_given.size(); ++i) {
        if (isOption(m_given[i], name))
            last = ++i;
    }
    if (last != 0)
        m_given[last] = value;
}

void Arguments::renew()
{
    m_copy = m_given;
    m_pointers.clear();
    // The pointers lead into m_copy's strings, so they are taken only once it is filled.
    for (std::string &argument : m_copy)
        m_pointers.push_back(argument.data());
    m_pointers.push_back(nullptr);
    m_count = static_cast<int>(m_copy.size());
}

} // namespace tramela::app
