// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tramela::app {

// One line on stderr, after "tramela: ". A closed or full stderr loses the
// line and nothing else.
void say(std::string_view line);
[[noreturn]] void fail(std::string_view line);

// The toolkit's messages while it starts. They are held, and passed on to
// the toolkit's own handler once it has a display, the display's own
// included, as they come. If it finds none, its fatal message becomes the
// program's one line, with no English ones about the same failure before
// it; messages the user turned on (QT_LOGGING_RULES) still come first.
class StartMessages
{
public:
    // askedIn: where the user named the platform, empty where the program
    // chose it.
    explicit StartMessages(std::string askedIn);
    // To the toolkit's handler from now on, those held first.
    ~StartMessages();
    StartMessages(const StartMessages &) = delete;
    StartMessages &operator=(const StartMessages &) = delete;
};

} // namespace tramela::app
