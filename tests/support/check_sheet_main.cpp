// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a sheet read from standard input, as copied out of the window:
// lines that end in LF or CR LF. Exits 1 and says why when a rule fails.
// usage: check_sheet LIMIT < text
#include "support/sheet_check.h"

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: check_sheet LIMIT < text\n";
        return 2;
    }
    const std::string in{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    // A copy from the widget ends its lines in LF and has none after the last.
    std::string sheet;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r'))
            sheet.push_back('\r');
        sheet.push_back(in[i]);
    }
    if (!sheet.ends_with("\r\n"))
        sheet += "\r\n";
    const auto check = tramela::test::checkSheet(sheet, std::atoi(argv[1]));
    if (!check.ok()) {
        std::cerr << "check_sheet: " << check.error << '\n';
        return 1;
    }
    return 0;
}
