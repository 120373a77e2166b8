// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/frame_extents.h"

#include <QWidget>

#include <dwmapi.h>
#include <windows.h>

namespace tramela::window {

namespace {

// The frame as Windows reports it for the native window, shown or not, in
// the screen's pixels: what is drawn of it where the system says so (from
// Windows 10 on, the resize borders around it are invisible), else the
// whole window's rectangle.
std::optional<QMargins> reportedFrame(HWND window)
{
    RECT outer{};
    if (GetWindowRect(window, &outer) == 0)
        return std::nullopt;
    RECT drawn{};
    if (SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &drawn, sizeof drawn))
        && drawn.right > drawn.left && drawn.bottom > drawn.top && drawn.left >= outer.left && drawn.top >= outer.top
        && drawn.right <= outer.right && drawn.bottom <= outer.bottom)
        outer = drawn;
    RECT client{};
    if (GetClientRect(window, &client) == 0)
        return std::nullopt;
    POINT origin{0, 0};
    if (ClientToScreen(window, &origin) == 0)
        return std::nullopt;
    const QMargins frame(origin.x - outer.left, origin.y - outer.top, outer.right - (origin.x + client.right),
                         outer.bottom - (origin.y + client.bottom));
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    return frame;
}

} // namespace

FrameExtents::FrameExtents(QWidget *window, std::function<void(QMarginsF)> known)
    : m_window(window)
    , m_known(std::move(known))
{
}

FrameExtents::~FrameExtents() = default;

// Windows knows the frame as soon as the native window exists, and keeps
// it in proportion when the window moves to a screen of another scale.
void FrameExtents::request()
{
    // The toolkit gives the native window as a number.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const std::optional<QMargins> frame = reportedFrame(reinterpret_cast<HWND>(m_window->winId()));
    if (!frame)
        return;
    m_known(QMarginsF(*frame) / m_window->devicePixelRatioF());
}

void FrameExtents::stop()
{
}

bool FrameExtents::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

} // namespace tramela::window
