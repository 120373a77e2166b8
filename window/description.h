// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window as designed: every measure in twips (1/1440 inch; 15 make one
// pixel at 96 dpi), every colour as red, green, blue.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tramela::window {

inline constexpr int twipsPerPixel = 15;

[[nodiscard]] constexpr int pixels(int twips)
{
    return twips / twipsPerPixel;
}

struct Rgb
{
    int red, green, blue;
};

enum class Kind : std::uint8_t { Label, TextArea, Button, Picture };

inline constexpr int noTabStop = -1;

struct Control
{
    std::string_view name;
    Kind kind;
    std::string_view caption; // '&' marks the access key
    int left, top, width, height;
    int tabIndex;
    std::int16_t limit; // limit buttons only
};

inline constexpr std::string_view formName = "frmtramela";
inline constexpr std::string_view formCaption = "Tramela 30 - 100";
inline constexpr int formWidth = 4935;
inline constexpr int formHeight = 4215;
inline constexpr Rgb formBackground{255, 192, 255};

inline constexpr Rgb labelText{0, 0, 192};
inline constexpr Rgb textAreaBackground{192, 255, 255};
inline constexpr Rgb textAreaText{0, 0, 192};
inline constexpr Rgb buttonFace{255, 255, 128};

inline constexpr std::string_view titleFont = "Comic Sans MS";
inline constexpr double titlePoints = 14.25;
inline constexpr std::string_view bodyFont = "MS Sans Serif";
inline constexpr double bodyPoints = 9.75;

// clang-format off
inline constexpr std::array<Control, 12> controls{{
//   name       kind            caption               left   top width height  tab  limit
    {"Label1",  Kind::Label,    "TRAMELA OPERAZIONI",  240,  120, 4455,  375,   10,    0},
    {"txt",     Kind::TextArea, "",                   1560,  720, 1815, 2535,    9,    0},
    {"cmd30",   Kind::Button,   "Entro il 30",         240,  840, 1095,  495,    0,   30},
    {"cmd40",   Kind::Button,   "Entro il 40",         240, 1440, 1095,  495,    1,   40},
    {"cmd50",   Kind::Button,   "Entro il 50",         240, 2040, 1095,  495,    2,   50},
    {"cmd60",   Kind::Button,   "Entro il 60",         240, 2640, 1095,  495,    3,   60},
    {"cmd70",   Kind::Button,   "Entro il 70",        3600,  840, 1095,  495,    4,   70},
    {"cmd80",   Kind::Button,   "Entro l'80",         3600, 1440, 1095,  495,    5,   80},
    {"cmd90",   Kind::Button,   "Entro il 90",        3600, 2040, 1095,  495,    6,   90},
    {"cmd100",  Kind::Button,   "Entro il 100",       3600, 2640, 1095,  495,    7,  100},
    {"cmdesci", Kind::Button,   "&Esci",              1560, 3480, 1815,  495,    8,    0},
    {"Image1",  Kind::Picture,  "",                    120, 3960, 1230,  165, noTabStop, 0},
}};
// clang-format on

// The name a screen reader gives the text area, which has no caption.
inline constexpr std::string_view textAreaAccessibleName = "Esercizi";
inline constexpr std::string_view pictureAccessibleName = "Disegno decorativo";
// What a screen reader says when a sheet has been written, before its first
// exercise, and the words for the exercise's signs: no symbol, which a
// reader may drop or spell out as its punctuation setting has it.
inline constexpr std::string_view newSheetNews = "Nuova scheda ";
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> signWords{{
    {" + ", " più "},
    {" - ", " meno "},
    {" x ", " per "},
}};

} // namespace tramela::window
