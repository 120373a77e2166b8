// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace tramela::window {

// The window's two faces: the designed ones where this machine has them,
// else the nearest that Debian ships.
struct Faces
{
    QFont body;  // the text area and the buttons
    QFont title; // the heading
};

// Needs the application, whose font database it reads.
[[nodiscard]] Faces installedFaces();

} // namespace tramela::window
