// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/frame_extents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tramela::window {

namespace {

xcb_connection_t *connection()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

template<class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The window a property names, if it names one.
xcb_window_t windowIn(xcb_connection_t *c, xcb_window_t owner, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, owner, property, XCB_ATOM_WINDOW, 0, 1), nullptr), &std::free);
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// Four numbers of 32 bits, as _NET_FRAME_EXTENTS and _GTK_FRAME_EXTENTS
// hold them (left, right, top, bottom), if the property holds four and no
// more: the first four of a longer one are not a frame.
std::optional<std::array<std::uint32_t, 4>> fourNumbers(const xcb_get_property_reply_t *reply)
{
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply) != 16
        || reply->bytes_after != 0)
        return std::nullopt;
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
    return std::array<std::uint32_t, 4>{v[0], v[1], v[2], v[3]};
}

} // namespace

FrameExtents::FrameExtents(QWidget *window, std::function<void(QMarginsF)> known)
    : m_window(window)
    , m_known(std::move(known))
{
    xcb_connection_t *const c = QGuiApplication::platformName() == QLatin1String("xcb") ? connection() : nullptr;
    if (c == nullptr)
        return;
    // All names asked for at once: one round trip to the X server.
    static constexpr std::array<std::string_view, 4> names{"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS",
                                                           "_NET_SUPPORTING_WM_CHECK", "_GTK_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(names[i].size()), names[i].data());
    // Every reply taken, answered or not, before giving up on any.
    std::array<unsigned, names.size()> atoms{};
    bool answered = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(c, cookies[i], nullptr), &std::free);
        answered = answered && atom != nullptr;
        atoms[i] = atom != nullptr ? atom->atom : 0;
    }
    if (!answered)
        return;
    m_atom = atoms[0];
    m_requestAtom = atoms[1];
    m_checkAtom = atoms[2];
    m_shadowsAtom = atoms[3];
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtents::~FrameExtents()
{
    stop();
}

void FrameExtents::stop()
{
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
    // With no window manager there is no frame, and whatever another
    // program writes is not one: nothing is listened to.
    const xcb_window_t manager = windowIn(c, screen->root, m_checkAtom);
    if (manager == XCB_WINDOW_NONE || windowIn(c, manager, m_checkAtom) != manager) {
        stop();
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(m_window->winId());
    message.type = m_requestAtom;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

bool FrameExtents::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
    if (property->atom != m_atom || property->window != static_cast<xcb_window_t>(m_window->winId())
        || property->state != XCB_PROPERTY_NEW_VALUE)
        return false;

    xcb_connection_t *const c = connection();
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, property->window, m_atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    const std::optional<std::array<std::uint32_t, 4>> written = fourNumbers(reply.get());
    if (!written)
        return false;
    Reading reading;
    reading.written = *written;
    reading.ratio = m_window->devicePixelRatioF();
    reading.screen = (QSizeF(m_window->screen()->geometry().size()) * reading.ratio).toSize();
    reading.window = (QSizeF(m_window->size()) * reading.ratio).toSize();
    // At one pixel to one, the units agree whoever wrote them.
    if (!qFuzzyCompare(reading.ratio, 1.0))
        reading.tree = treeMargins();
    if (const std::optional<QMarginsF> frame = margins(reading))
        m_known(*frame);
    return false;
}

std::optional<QMarginsF> FrameExtents::margins(const Reading &reading)
{
    const auto [left, right, top, bottom] = reading.written;
    // In 64 bits, where no sum of four 32-bit numbers overflows.
    const std::int64_t across = std::int64_t{left} + right;
    const std::int64_t down = std::int64_t{top} + bottom;
    qreal perPixel = reading.ratio;
    if (reading.tree) {
        const std::int64_t real =
            std::int64_t{reading.tree->left()} + reading.tree->right() + reading.tree->top() + reading.tree->bottom();
        const std::int64_t written = across + down;
        if (std::abs(real - qRound64(static_cast<double>(written) * reading.ratio)) < std::abs(real - written))
            perPixel = 1;
    }
    // The frame and the window in the X server's pixels, on each axis.
    const qreal toServer = reading.ratio / perPixel;
    auto fits = [toServer](std::int64_t frame, int window, int screen) {
        const int room = window <= screen ? window : screen / 2;
        return static_cast<double>(frame) * toServer + room <= screen;
    };
    if (!fits(across, reading.window.width(), reading.screen.width())
        || !fits(down, reading.window.height(), reading.screen.height()))
        return std::nullopt;
    // Fractions of the window's pixels kept: a frame of an odd number of
    // the X server's pixels at scale 2 is centred to the X server's pixel.
    return QMarginsF(left / perPixel, top / perPixel, right / perPixel, bottom / perPixel);
}

std::optional<QMargins> FrameExtents::treeMargins() const
{
    xcb_connection_t *const c = connection();
    const auto self = static_cast<xcb_window_t>(m_window->winId());
    // The window manager's frame window: the window's ancestor that is a
    // child of the root.
    xcb_window_t frame = self;
    for (int depth = 0; depth < 8; ++depth) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr),
                                                 &std::free);
        if (tree == nullptr)
            return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        frame = tree->parent;
    }
    if (frame == self)
        return std::nullopt;
    const xcb_get_geometry_cookie_t outerCookie = xcb_get_geometry(c, frame);
    const xcb_get_geometry_cookie_t innerCookie = xcb_get_geometry(c, self);
    const xcb_translate_coordinates_cookie_t atCookie = xcb_translate_coordinates(c, self, frame, 0, 0);
    const xcb_get_property_cookie_t shadowsCookie =
        xcb_get_property(c, 0, frame, m_shadowsAtom, XCB_ATOM_CARDINAL, 0, 4);
    const Reply<xcb_get_geometry_reply_t> outer(xcb_get_geometry_reply(c, outerCookie, nullptr), &std::free);
    const Reply<xcb_get_geometry_reply_t> inner(xcb_get_geometry_reply(c, innerCookie, nullptr), &std::free);
    const Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(c, atCookie, nullptr),
                                                      &std::free);
    const Reply<xcb_get_property_reply_t> shadows(xcb_get_property_reply(c, shadowsCookie, nullptr), &std::free);
    if (outer == nullptr || inner == nullptr || at == nullptr)
        return std::nullopt;
    QMargins margins(at->dst_x, at->dst_y, outer->width - inner->width - at->dst_x,
                     outer->height - inner->height - at->dst_y);
    // A frame drawn by GTK (mutter 48's) has invisible borders around it
    // for its shadows, which are no part of the frame a person sees.
    if (const auto v = fourNumbers(shadows.get())) {
        auto less = [](int margin, std::uint32_t shadow) {
            return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{margin} - shadow));
        };
        const auto [left, right, top, bottom] = *v;
        margins = QMargins(less(margins.left(), left), less(margins.top(), top), less(margins.right(), right),
                           less(margins.bottom(), bottom));
    }
    // A frame window with no room for a frame (KWin 6's) tells nothing.
    if (margins.isNull())
        return std::nullopt;
    return margins;
}

} // namespace tramela::window
