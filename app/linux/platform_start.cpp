// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_start.h"

#include "gnome_settings.h"
#include "session.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>
// libxcb 1.15's xkb.h (Debian 12 and 13) names two members "explicit", a
// keyword in C++ (freedesktop.org bug 74080); the name is changed while it
// is read, and clang, which flags a macro that hides a keyword, is told so.
// Can go once the header is fit for C++.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>

namespace tramela::app::platform {

namespace {

using display::Answer;

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

// As the toolkit reads it: the line "Xft.dpi:" of the root window's
// RESOURCE_MANAGER.
std::optional<std::string> xftDpiOf(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr)
        return std::nullopt;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1U << 16U),
        nullptr);
    if (reply == nullptr)
        return std::nullopt;
    const std::string resources(static_cast<const char *>(xcb_get_property_value(reply)),
                                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    constexpr std::string_view key = "Xft.dpi:";
    for (std::size_t at = 0; at < resources.size();) {
        const std::size_t end = std::min(resources.find('\n', at), resources.size());
        const std::string_view line = std::string_view(resources).substr(at, end - at);
        if (line.starts_with(key)) {
            std::string_view value = line.substr(key.size());
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            return std::string(value);
        }
        at = end + 1;
    }
    return std::nullopt;
}

// What the X server said of Xft.dpi when it was asked whether it answers.
std::optional<std::string> probedDpi;

constexpr auto answerTime = std::chrono::seconds(display::answerSeconds);

// libxcb's own connect, as the toolkit's, on a thread of its own: it waits
// for the server's first reply with no bound of its own. A thread left
// waiting holds one socket until the program ends. The desktop's Xft.dpi
// is read on the way: the toolkit reads its own override of it only once.
Answer askX11(const std::optional<std::string> &name)
{
    using Reply = std::optional<std::optional<std::string>>;
    auto asked = std::make_shared<std::packaged_task<Reply(std::string)>>([](const std::string &display) {
        xcb_connection_t *connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
        Reply reply;
        if (xcb_connection_has_error(connection) == 0)
            reply = xftDpiOf(connection);
        xcb_disconnect(connection);
        return reply;
    });
    std::future<Reply> connected = asked->get_future();
    try {
        std::thread([asked, display = name.value_or("")] { (*asked)(display); }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the toolkit connects unbounded, as it would.
        return Answer::Answered;
    }
    if (connected.wait_for(answerTime) != std::future_status::ready)
        return Answer::Silent;
    const Reply reply = connected.get();
    if (!reply)
        return Answer::Refused;
    probedDpi = *reply;
    return Answer::Answered;
}

// A Wayland compositor answers wl_display.sync with wl_callback.done. The
// socket is found as libwayland-client finds it.
Answer askWayland()
{
    // A socket handed over by the parent can be taken only once: the
    // toolkit's.
    if (!environment("WAYLAND_SOCKET").empty())
        return Answer::Answered;
    std::string path = environment("WAYLAND_DISPLAY");
    if (path.empty())
        path = "wayland-0";
    if (path.front() != '/') {
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return Answer::Refused;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return Answer::Refused;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return Answer::Answered;
    Answer answer = Answer::Refused;
    // wl_display (object 1) request 0, sync, of 12 bytes, with new object 2.
    const std::uint32_t sync[3] = {1, (12U << 16U) | 0U, 2};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own type
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && ::send(socket, sync, sizeof sync, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof sync)) {
        pollfd reply{socket, POLLIN, 0};
        const int ready = ::poll(&reply, 1, static_cast<int>(std::chrono::milliseconds(answerTime).count()));
        char byte = 0;
        answer = ready == 0                           ? Answer::Silent
            : ::recv(socket, &byte, 1, MSG_PEEK) == 1 ? Answer::Answered
                                                      : Answer::Refused;
    }
    ::close(socket);
    return answer;
}

} // namespace

void prepareProcess()
{
    // A closed standard stream would be the next file opened, the
    // display's socket among them, and the program's lines would go there:
    // each is /dev/null instead.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) < 0 && errno == EBADF && ::open("/dev/null", O_RDWR) != stream)
            break;
    }
    // A closed stderr (the reader of a pipe gone) must cost a lost line,
    // not the program; sockets to the display report it as an error too.
    std::signal(SIGPIPE, SIG_IGN);
}

std::string platformsForSession()
{
    const std::string type = environment("XDG_SESSION_TYPE");
    const std::string desktop = environment("XDG_CURRENT_DESKTOP");
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    return session::platformFor({type, desktop, x11, wayland, mutterCentresNewWindows});
}

Answer ask(display::Kind kind, const std::optional<std::string> &xDisplay)
{
    return kind == display::Kind::X11 ? askX11(xDisplay) : askWayland();
}

struct EarlyWork::Work
{
    std::thread thread;
};

// Reading the system's font configuration is the largest single part of
// start-up, and needs nothing of the toolkit: another core does it while
// the toolkit connects to the display. The toolkit's own call then finds
// it done.
EarlyWork::EarlyWork()
    : m_work(std::make_unique<Work>())
{
    try {
        m_work->thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: read here, as the toolkit would.
        FcInit();
    }
}

EarlyWork::~EarlyWork()
{
    if (m_work->thread.joinable())
        m_work->thread.join();
}

// The toolkit's own failure is caught as it happens (messages.h).
std::optional<std::string> missingPlugin(const std::string &)
{
    return std::nullopt;
}

std::string missingPluginLine(const std::string &plugin, const std::string &askedIn)
{
    return display::missingPluginLine(plugin, askedIn);
}

// Standard error reaches the terminal or the session's journal.
void tellFailure(const std::string &)
{
}

namespace {

// The started toolkit's own X connection, or none: the offscreen platform
// answers as X11 with no connection.
xcb_connection_t *toolkitConnection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

void keysHeldAsHeld()
{
    xcb_connection_t *const connection = toolkitConnection();
    if (connection == nullptr)
        return;
    // The toolkit has taken the keyboard extension into use on its
    // connection; a server without it leaves things as they were.
    const auto flag = static_cast<uint32_t>(XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT);
    xcb_discard_reply(connection,
                      xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence);
    xcb_flush(connection);
}

std::optional<std::string> desktopDpi()
{
    if (qGuiApp == nullptr)
        return probedDpi;
    xcb_connection_t *const connection = toolkitConnection();
    return connection != nullptr ? xftDpiOf(connection) : std::nullopt;
}

} // namespace tramela::app::platform
