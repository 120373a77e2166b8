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

namespace {

// The keys that press a button here, on their way down.
bool presses(const QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    return plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

} // namespace

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if (presses(event)) {
        // A key held down gives one sheet, not one for each repeat: a
        // press of the key that is already down is a repeat, whether or
        // not the toolkit marks it so.
        if (!event->isAutoRepeat() && event->key() != m_keyDown)
            click();
        m_keyDown = event->key();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent *event)
{
    if (presses(event)) {
        if (!event->isAutoRepeat())
            m_keyDown = 0;
        // Space has pressed the button on its way down: the toolkit's own
        // press on release would be a second one.
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void PushButton::focusOutEvent(QFocusEvent *event)
{
    // The key's release goes where the focus went.
    m_keyDown = 0;
    QPushButton::focusOutEvent(event);
}

} // namespace tramela::window
