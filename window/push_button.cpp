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

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (isEnter(event) && plain) {
        // A key held down gives one sheet, not one for each repeat. On X11
        // the toolkit (Qt 6.4 and 6.8) marks a repeat only when the press
        // that follows the release has already come in; a press at the very
        // time of the last release is one too. Can go when the toolkit asks
        // X for detectable auto-repeat. Events made without a time (0) are
        // all presses.
        const bool repeat = event->isAutoRepeat() || (event->timestamp() != 0 && event->timestamp() == m_enterReleased);
        if (!repeat)
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent *event)
{
    if (isEnter(event))
        m_enterReleased = event->timestamp();
    QPushButton::keyReleaseEvent(event);
}

} // namespace tramela::window
