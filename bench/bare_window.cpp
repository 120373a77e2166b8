// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare toolkit window of the same size showing
// one label, launched the same way as the program.
#include "window/description.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    using namespace tramela::window;
    window.setFixedSize(pixels(formWidth), pixels(formHeight));
    QLabel label(QStringLiteral("TRAMELA OPERAZIONI"), &window);
    label.move(pixels(controls[0].left), pixels(controls[0].top));
    window.show();
    return QApplication::exec();
}
