// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

using tramela::session::platformFor;
using tramela::session::Session;

struct PlatformCase
{
    const char *what;
    Session session;
    const char *platform;
};

bool centres()
{
    return true;
}

// Native Wayland where the compositor places the window; X11 in an X11
// session and on GNOME, where only X11 lets the window centre itself,
// unless mutter is set to centre it; the other kind of display, where there
// is one, if the first fails.
const PlatformCase platformCases[] = {
    {"KDE Plasma on Wayland", {"wayland", "KDE", ":0", "wayland-0"}, "wayland;xcb"},
    {"GNOME on Wayland", {"wayland", "GNOME", ":0", "wayland-0"}, "xcb;wayland"},
    {"Ubuntu's GNOME", {"wayland", "ubuntu:GNOME", ":1", "wayland-0"}, "xcb;wayland"},
    {"GNOME Classic", {"wayland", "GNOME-Classic:GNOME", ":0", "wayland-0"}, "xcb;wayland"},
    {"GNOME in small letters", {"wayland", "gnome", ":0", "wayland-0"}, "xcb;wayland"},
    {"a desktop only named like GNOME", {"wayland", "GNOMEish", ":0", "wayland-0"}, "wayland;xcb"},
    {"GNOME on Wayland with no X server", {"wayland", "GNOME", "", "wayland-0"}, "wayland"},
    {"GNOME on Wayland, mutter centring new windows", {"wayland", "GNOME", ":0", "wayland-0", centres}, "wayland;xcb"},
    {"Ubuntu's GNOME, mutter centring new windows",
     {"wayland", "ubuntu:GNOME", ":1", "wayland-0", centres},
     "wayland;xcb"},
    {"GNOME on X11, mutter centring new windows", {"x11", "GNOME", ":0", "wayland-0", centres}, "xcb;wayland"},
    {"a Wayland session with no X server", {"wayland", "sway", "", "wayland-1"}, "wayland"},
    {"KDE Plasma on X11", {"x11", "KDE", ":0", ""}, "xcb"},
    {"GNOME on X11", {"x11", "GNOME", ":0", ""}, "xcb"},
    {"an X11 session with a Wayland socket left over", {"x11", "XFCE", ":0", "wayland-0"}, "xcb;wayland"},
    {"no session, an X server only", {"", "", ":0", ""}, "xcb"},
    {"no session, a compositor with Xwayland", {"", "", ":1", "wayland-1"}, "wayland;xcb"},
    {"a console session, a compositor only", {"tty", "", "", "wayland-0"}, "wayland"},
    {"a Wayland session reached over ssh -X", {"wayland", "KDE", "localhost:10.0", ""}, "xcb"},
    {"no display at all", {"wayland", "KDE", "", ""}, ""},
};

// A row is shown by what it checks, not as its bytes.
void PrintTo(const PlatformCase &row, std::ostream *out)
{
    *out << row.what;
}

// What a row checks, as a test name: letters and digits, the rest '_'.
std::string nameOf(const char *what)
{
    std::string name;
    for (const char *c = what; *c != '\0'; ++c)
        name.push_back(std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_');
    return name;
}

class PlatformChoice : public ::testing::TestWithParam<PlatformCase>
{
};

TEST_P(PlatformChoice, ServesTheSession)
{
    EXPECT_EQ(platformFor(GetParam().session), GetParam().platform) << GetParam().what;
}

// Reading GNOME's settings takes time: only a GNOME session with both
// displays, on Wayland, needs them.
TEST(PlatformChoice, AsksMutterOnlyOnGnomeOnWayland)
{
    int asked = 0;
    auto count = [&asked] {
        ++asked;
        return false;
    };
    for (const Session &session :
         {Session{"wayland", "KDE", ":0", "wayland-0", count}, Session{"x11", "GNOME", ":0", "wayland-0", count},
          Session{"wayland", "GNOME", "", "wayland-0", count}})
        (void)platformFor(session);
    EXPECT_EQ(asked, 0);
    (void)platformFor({"wayland", "GNOME", ":0", "wayland-0", count});
    EXPECT_EQ(asked, 1);
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoice, ::testing::ValuesIn(platformCases),
                         [](const auto &info) { return nameOf(info.param.what); });

} // namespace
