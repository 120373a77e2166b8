// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame_extents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tramela::window {

namespace {

// Learns the size of a window's frame from the window manager over X11. The constructor looks up
// two atoms and installs the event filter, request() asks for the extents, and nativeEventFilter()
// reads them whenever the property is set and passes them to the callback. A nonzero m_atom means
// the filter is installed; while it is zero, as off X11, request() and stop() do nothing.
xcb_connection_t *connection()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// XCB allocates replies with malloc and leaves them to the caller, so they need free, not delete.
template<class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

FrameExtents::FrameExtents(QWidget *window, std::function<void(QMargins)> known)
    : m_window(window)
    , m_known(std::move(known))
{
    xcb_connection_t *const c = QGuiApplication::platformName() == QLatin1String("xcb") ? connection() : nullptr;
    if (c == nullptr)
        return;
    // Both names asked for at once: one round trip to the X server.
    static constexpr char extents[] = "_NET_FRAME_EXTENTS";
    static constexpr char request[] = "_NET_REQUEST_FRAME_EXTENTS";
    // The length leaves out the terminating zero that sizeof counts; the 0 before it has the
    // server create a name it doesn't know yet.
    const xcb_intern_atom_cookie_t extentsCookie = xcb_intern_atom(c, 0, sizeof extents - 1, extents);
    const xcb_intern_atom_cookie_t requestCookie = xcb_intern_atom(c, 0, sizeof request - 1, request);
    const Reply<xcb_intern_atom_reply_t> extentsAtom(xcb_intern_atom_reply(c, extentsCookie, nullptr), &std::free);
    const Reply<xcb_intern_atom_reply_t> requestAtom(xcb_intern_atom_reply(c, requestCookie, nullptr), &std::free);
    if (extentsAtom == nullptr || requestAtom == nullptr)
        return;
    m_atom = extentsAtom->atom;
    m_requestAtom = requestAtom->atom;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtents::~FrameExtents()
{
    stop();
}

void FrameExtents::stop()
{
    // The application may be gone already when the destructor gets here.
    if (m_atom != 0 && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    m_atom = 0;
}

void FrameExtents::request()
{
    xcb_connection_t *const c = m_atom != 0 ? connection() : nullptr;
    const xcb_screen_t *const screen = c != nullptr ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    if (screen == nullptr)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(m_window->winId());
    message.type = m_requestAtom;
    // Window managers listen on the root window with these masks, so the message goes there and
    // names the window inside it.
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // XCB buffers requests; unflushed, this one could sit unsent.
    xcb_flush(c);
}

bool FrameExtents::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client, and is masked off so that they match too.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
    if (property->atom != m_atom || property->window != static_cast<xcb_window_t>(m_window->winId())
        || property->state != XCB_PROPERTY_NEW_VALUE)
        return false;

    // The event tells only that the property changed, so its value is fetched here, waiting for
    // the server.
    xcb_connection_t *const c = connection();
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, property->window, m_atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return false;
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom, in the screen's device pixels.
    const qreal ratio = m_window->devicePixelRatioF();
    // At ratio 2, the numbers 2, 2, 58, 2 become QMargins(1, 29, 1, 1), whose order is left, top,
    // right, bottom.
    auto px = [ratio](std::uint32_t n) { return qRound(n / ratio); };
    m_known(QMargins(px(v[0]), px(v[2]), px(v[1]), px(v[3])));
    // False leaves the event for Qt to handle as well.
    return false;
}

} // namespace tramela::window
