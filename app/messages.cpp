// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "platform_start.h"

#include <QByteArray>
#include <QRegularExpression>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace tramela::app {

void say(std::string_view line)
{
    // Put together whole before writing, so that prefix, text and line end normally go out in one
    // write.
    std::string text = "tramela: ";
    text.append(line);
    text.push_back('\n');
    // write(2) itself: with no buffer of stdio's to flush at exit, and an
    // error that is only returned.
    const char *at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // A write may take only part of the text; the next goes on from where it stopped. One
        // interrupted by a signal before it wrote anything is tried again.
        const ssize_t written = ::write(STDERR_FILENO, at, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        at += written;
        left -= static_cast<std::size_t>(written);
    }
}

void fail(std::string_view line)
{
    say(line);
    platform::tellFailure(std::string(line));
    // Ends at once, with no destructors or exit handlers run: whileStarting calls this from inside
    // the toolkit's start and with the state's mutex locked.
    std::_Exit(1);
}

namespace {

// A message with its own copies of the context's strings, as QMessageLogContext only points to
// them and they may be gone by the time of the replay.
struct Held
{
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString message;
};

struct State
{
    std::mutex mutex;
    std::vector<Held> held;
    QtMessageHandler usual = nullptr;
    std::string askedIn;
    QString missingPlugin;
};

// Shared through a function because a Qt message handler is a plain function, with no argument to
// carry an object.
State &state()
{
    static State s;
    return s;
}

void replay(QtMessageHandler handler, const Held &held)
{
    // An empty file or function goes back to the null it was held for; the context points into
    // held, which must last through the call.
    const QMessageLogContext context(held.file.empty() ? nullptr : held.file.c_str(), held.line,
                                     held.function.empty() ? nullptr : held.function.c_str(), held.category.c_str());
    handler(held.type, context, held.message);
}

void whileStarting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    if (type != QtFatalMsg) {
        static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
        // A later match replaces an earlier one, so the last plugin not found is the one named at
        // the end.
        if (const auto match = notFound.match(message); match.hasMatch())
            s.missingPlugin = match.captured(1);
        s.held.push_back({type, context.category != nullptr ? context.category : "",
                          context.file != nullptr ? context.file : "",
                          context.function != nullptr ? context.function : "", context.line, message});
        return;
    }
    // Left to itself the toolkit would abort, with a core dump, after a
    // page of English.
    for (const Held &held : s.held) {
        // Warnings and criticals are left out here, and so go unsaid when the start fails.
        if (held.type == QtDebugMsg || held.type == QtInfoMsg)
            replay(s.usual, held);
    }
    fail(platform::missingPluginLine(s.missingPlugin.toStdString(), s.askedIn));
}

} // namespace

StartMessages::StartMessages(std::string askedIn)
{
    State &s = state();
    // Set before the handler goes in, since a fatal message reads it.
    s.askedIn = std::move(askedIn);
    s.usual = qInstallMessageHandler(whileStarting);
}

StartMessages::~StartMessages()
{
    State &s = state();
    std::vector<Held> held;
    {
        const std::lock_guard lock(s.mutex);
        qInstallMessageHandler(s.usual);
        held.swap(s.held);
    }
    // Replayed from a local list with the mutex released, so the usual handler never runs under it
    // here.
    for (const Held &message : held)
        replay(s.usual, message);
}

} // namespace tramela::app
