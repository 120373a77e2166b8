// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tramela::app::Arguments;

// Reads only the first count() entries and copies them as strings, so the tests compare text and
// not pointers.
std::vector<std::string> given(Arguments &arguments)
{
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(arguments.count()));
    for (int i = 0; i < arguments.count(); ++i)
        values.emplace_back(arguments.values()[i]);
    return values;
}

TEST(Arguments, EachCopyHoldsTheWholeLineWhateverTheToolkitTookOfTheLast)
{
    const char *const argv[] = {"tramela", "-reverse", "-platform", "xcb", "-style", "fusion", nullptr};
    Arguments arguments(6, argv);
    // This copy is the one damaged below. The second renew() must start again from the line given
    // at construction, not from what is left here.
    arguments.renew();
    // As the toolkit leaves it once it has taken its options.
    arguments.count() = 1;
    // Both the pointer array and the characters are damaged, so a new copy that shared either with
    // this one would show it.
    arguments.values()[1] = nullptr;
    arguments.values()[0][0] = 'X';
    arguments.renew();
    EXPECT_EQ(given(arguments),
              (std::vector<std::string>{"tramela", "-reverse", "-platform", "xcb", "-style", "fusion"}));
    EXPECT_EQ(arguments.values()[6], nullptr);
}

TEST(Arguments, AnOptionIsItsLastValueWithOneDashOrTwo)
{
    const char *const argv[] = {"tramela", "-platform", "wayland", "--platform", "xcb", "-display", nullptr};
    Arguments arguments(6, argv);
    // The later entry has two dashes and still counts as the same option, so xcb wins over
    // wayland.
    EXPECT_EQ(arguments.option("-platform"), "xcb");
    // An option at the end has no value.
    EXPECT_EQ(arguments.option("-display"), std::nullopt);
    EXPECT_EQ(arguments.option("-style"), std::nullopt);
    // The program's own name is no option.
    const char *const named[] = {"-platform", "xcb", nullptr};
    EXPECT_EQ(Arguments(2, named).option("-platform"), std::nullopt);
}

TEST(Arguments, SettingAnOptionChangesTheValueTheToolkitReads)
{
    const char *const argv[] = {"tramela", "-platform", "wayland", "-platform", "wayland;xcb", "-reverse", nullptr};
    Arguments arguments(6, argv);
    arguments.setOption("-platform", "xcb");
    // The line has no -display, and the list expected below still has six entries: setting an
    // absent option adds nothing.
    arguments.setOption("-display", ":1");
    arguments.renew();
    EXPECT_EQ(given(arguments),
              (std::vector<std::string>{"tramela", "-platform", "wayland", "-platform", "xcb", "-reverse"}));
}

} // namespace
