// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "push_button.h"

#include <QKeyEvent>

namespace tramela::window {

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        // A key held down gives one sheet, not one for each repeat.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace tramela::window
