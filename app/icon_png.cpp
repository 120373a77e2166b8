// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as a PNG of the given size, from the same
// drawing the window uses, each pixel a square of whole pixels.
#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "window/icon.xpm"

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_png OUTPUT.png SIZE\n");
        return 2;
    }
    const QImage drawing(tramela_icon_xpm);
    const int size = std::atoi(argv[2]);
    if (drawing.isNull() || size <= 0 || size % drawing.width() != 0)
        return 1;
    const QImage icon = drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
