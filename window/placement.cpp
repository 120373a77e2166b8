// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tramela::window {

namespace {

// A screen's rectangle in its own pixels. The toolkit keeps each screen's
// top-left where the screen has it and scales from there, so that the
// desktop's own middle is found only in these.
QRectF deviceRect(const QScreen *screen)
{
    const QRect area = screen->geometry();
    return {QPointF(area.topLeft()), QSizeF(area.size()) * screen->devicePixelRatio()};
}

// The screen the user is on: where the pointer is, else the main one. An X
// server puts the pointer in the middle of its whole desktop, and Xwayland
// (GNOME on Wayland) leaves it there until the real pointer first crosses
// one of its windows; there, between two monitors, it tells nothing of the
// user, and the main monitor, where GNOME's top bar is, is the best guess.
QScreen *userScreen()
{
    QScreen *const primary = QGuiApplication::primaryScreen();
    const QPoint pointer = QCursor::pos();
    QScreen *const at = QGuiApplication::screenAt(pointer);
    if (at == nullptr || primary == nullptr)
        return at != nullptr ? at : primary;
    QRectF desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= deviceRect(screen);
    const qreal ratio = at->devicePixelRatio();
    const QPointF device = QPointF(at->geometry().topLeft()) + QPointF(pointer - at->geometry().topLeft()) * ratio;
    // Within one of the toolkit's pixels, which the scale rounds to.
    return (device - desktop.center()).manhattanLength() <= ratio ? primary : at;
}

} // namespace

Placement::Placement(QWidget *window)
    : m_window(window)
    , m_frame(window, [this](QMarginsF frame) { frameKnown(frame); })
{
}

void Placement::start()
{
    m_screen = userScreen();
    if (m_screen != nullptr)
        m_window->windowHandle()->setScreen(m_screen);
    m_window->windowHandle()->installEventFilter(this);
    centre({});
    // Before the window is mapped: the frame it will have.
    m_frame.request();
}

bool Placement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window->windowHandle())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed()) {
        m_exposed = true;
        if (m_frameKnown)
            placed();
    } else if (event->type() == QEvent::Move && m_exposed && m_window->windowHandle()->position() != m_placedAt) {
        // Whoever moved it knew where they wanted it.
        placed();
    }
    return QObject::eventFilter(watched, event);
}

void Placement::frameKnown(QMarginsF frame)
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

void Placement::centre(QMarginsF frame)
{
    // The outer frame in the middle of the whole screen, task bars
    // included, and on that screen alone; where it is larger than the
    // screen, from the screen's top or left edge. The window itself is
    // placed, inside the frame: where the frame goes for a given position is
    // each window manager's own reading. The middle is found in the screen's
    // own pixels, of which one of the toolkit's may hold several, and the
    // frame may be a fraction of one of the toolkit's.
    const QScreen *const screen = m_screen != nullptr ? m_screen.get() : m_window->screen();
    const QRect screenArea = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    const QSizeF outer = QSizeF(m_window->size()).grownBy(frame);
    auto middle = [ratio](int screen, qreal outer) {
        return std::max<qreal>(0, std::trunc((screen - outer) * ratio / 2) / ratio);
    };
    const qreal x = middle(screenArea.width(), outer.width()) + frame.left();
    const qreal y = middle(screenArea.height(), outer.height()) + frame.top();
    m_placedAt = screenArea.topLeft() + QPoint(qRound(x), qRound(y));
    m_window->setGeometry(QRect(m_placedAt, m_window->size()));
}

} // namespace tramela::window
