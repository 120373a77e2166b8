// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace tramela::window {

// The frame around a top-level window, title bar included. On X11
// (linux/), the window manager's, as it announces it in _NET_FRAME_EXTENTS:
// asked for before the window is mapped, where the window manager offers
// that, and followed as it changes. On Windows (windows/), the frame Windows
// reports for the native window, as soon as it is asked. Elsewhere (Wayland,
// no window manager) it never reports anything.
class FrameExtents final : public QAbstractNativeEventFilter
{
public:
    // known is called with the frame's margins, in the window's pixels,
    // each time the window manager announces them; fractions of them where
    // the screen's pixels are finer than the window's.
    FrameExtents(QWidget *window, std::function<void(QMarginsF)> known);
    ~FrameExtents() override;
    FrameExtents(const FrameExtents &) = delete;
    FrameExtents &operator=(const FrameExtents &) = delete;

    // Once the native window exists and before it is mapped.
    void request();
    // Reports nothing more.
    void stop();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // X11's reading (linux/ alone). What is read of a frame: the four
    // numbers the window manager wrote (left, right, top, bottom), the
    // screen and the window, in the X server's pixels, and the window's
    // device pixel ratio. Once the window manager has put the window in its
    // frame window, the margins of the frame window around it as well
    // (tree), in the X server's pixels, without the invisible borders of
    // its shadows.
    struct Reading
    {
        std::array<std::uint32_t, 4> written{};
        QSize screen;
        QSize window;
        qreal ratio = 1;
        std::optional<QMargins> tree;
    };
    // The frame's margins in the window's pixels, or none where the numbers
    // are not a frame: anyone may write them, and a frame that would not fit
    // the screen with the window in it is not one. A window larger than the
    // screen fits no frame; for it, a frame must leave half the screen. The
    // numbers are meant in the X server's pixels; but a window manager that
    // has the X server scale nothing for it (KWin, where X11 programs scale
    // themselves) writes its own pixels, each as large as one of the
    // window's. The frame window's real margins tell which.
    [[nodiscard]] static std::optional<QMarginsF> margins(const Reading &reading);

private:
    std::optional<QMargins> treeMargins() const;

    QWidget *const m_window;
    std::function<void(QMarginsF)> m_known;
    // X11's names for the properties; unused on Windows.
    unsigned m_atom = 0;
    unsigned m_requestAtom = 0;
    unsigned m_checkAtom = 0;
    unsigned m_shadowsAtom = 0;
};

} // namespace tramela::window
