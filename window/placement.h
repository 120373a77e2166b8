// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/frame_extents.h"

#include <QObject>
#include <QPointer>
#include <QScreen>

class QWidget;

namespace tramela::window {

// Puts a top-level window's outer frame, title bar included, in the middle
// of the whole screen the user is on when it is first shown, and then
// leaves it where it is, or where the user puts it. A window manager makes
// its frame known around the time the window is first shown, in whatever
// order with its first Expose; the window is placed at once with no frame,
// again when the frame is known, and the watch ends once both have come,
// or once the window, shown, has been moved by anyone else: the user or
// the window manager. A frame too large for a small screen (or a large
// scale) keeps its top-left corner, and with it the title bar, on the
// screen, as window managers keep it.
class Placement final : public QObject
{
    Q_OBJECT

public:
    explicit Placement(QWidget *window);

    // Once, when the window is about to be shown for the first time.
    void start();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre(QMarginsF frame);
    void frameKnown(QMarginsF frame);
    void placed();

    QWidget *const m_window;
    FrameExtents m_frame;
    // Kept, not read back from the window: until it is mapped, the toolkit
    // may put the window back on the screen its geometry first gave it.
    QPointer<QScreen> m_screen;
    // Where the window was last put, in the toolkit's pixels.
    QPoint m_placedAt;
    bool m_frameKnown = false;
    bool m_exposed = false;
};

} // namespace tramela::window
