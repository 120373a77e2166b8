// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The design's geometry in pixels at scale 1, for the tests and tools that
// start the real program: "form WIDTH HEIGHT", then "NAME LEFT TOP WIDTH
// HEIGHT" for each control, so that no script types a size again.
// usage: design_geometry FILE
#include "window/description.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace tramela::window;
    std::FILE *const out = argc == 2 ? std::fopen(argv[1], "w") : nullptr;
    if (out == nullptr)
        return 1;
    std::fprintf(out, "form %d %d\n", pixels(formWidth), pixels(formHeight));
    for (const Control &c : controls) {
        std::fprintf(out, "%.*s %d %d %d %d\n", static_cast<int>(c.name.size()), c.name.data(), pixels(c.left),
                     pixels(c.top), pixels(c.width), pixels(c.height));
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
