// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <functional>

class QWidget;

namespace tramela::window {

// The window manager's frame around a top-level window on X11, as it
// announces it in _NET_FRAME_EXTENTS: asked for before the window is
// mapped, where the window manager offers that, and followed as it changes.
// Elsewhere (Wayland, no window manager) it never reports anything.
class FrameExtents final : public QAbstractNativeEventFilter
{
public:
    // known is called with the frame's margins, in the window's pixels,
    // each time the window manager announces them.
    FrameExtents(QWidget *window, std::function<void(QMargins)> known);
    ~FrameExtents() override;
    FrameExtents(const FrameExtents &) = delete;
    FrameExtents &operator=(const FrameExtents &) = delete;

    // Once the native window exists and before it is mapped.
    void request();
    // Reports nothing more.
    void stop();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget *const m_window;
    std::function<void(QMargins)> m_known;
    unsigned m_atom = 0;
    unsigned m_requestAtom = 0;
};

} // namespace tramela::window
