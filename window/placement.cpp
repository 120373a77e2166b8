// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tramela::window {

Placement::Placement(QWidget *window)
    : m_window(window)
    , m_frame(window, [this](QMargins frame) { frameKnown(frame); })
{
}

void Placement::start()
{
    // The screen the user is on: where the pointer is, else the main one.
    m_screen = QGuiApplication::screenAt(QCursor::pos());
    if (m_screen == nullptr)
        m_screen = QGuiApplication::primaryScreen();
    if (m_screen != nullptr)
        m_window->windowHandle()->setScreen(m_screen);
    m_window->windowHandle()->installEventFilter(this);
    centre({});
    // Before the window is mapped: the frame it will have.
    m_frame.request();
}

bool Placement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window->windowHandle() && event->type() == QEvent::Expose
        && m_window->windowHandle()->isExposed()) {
        m_exposed = true;
        if (m_frameKnown)
            placed();
    }
    return QObject::eventFilter(watched, event);
}

void Placement::frameKnown(QMargins frame)
{
    m_frameKnown = true;
    centre(frame);
    if (m_exposed)
        placed();
}

void Placement::placed()
{
    m_window->windowHandle()->removeEventFilter(this);
    m_frame.stop();
}

void Placement::centre(QMargins frame)
{
    // The outer frame in the middle of the whole screen, task bars
    // included, and on that screen alone. The window itself is placed,
    // inside the frame: where the frame goes for a given position is each
    // window manager's own reading.
    const QRect screenArea = (m_screen != nullptr ? m_screen.get() : m_window->screen())->geometry();
    const QSize outer = m_window->size().grownBy(frame);
    const QPoint frameAt(screenArea.x() + (screenArea.width() - outer.width()) / 2,
                         screenArea.y() + (screenArea.height() - outer.height()) / 2);
    m_window->setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), m_window->size()));
}

} // namespace tramela::window
