// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare toolkit window of the same size showing
// one label, launched the same way as the program.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(329, 281);
    QLabel label(QStringLiteral("TRAMELA OPERAZIONI"), &window);
    label.move(16, 8);
    window.show();
    return QApplication::exec();
}
