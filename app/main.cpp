// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "version.h"
#include "window/faces.h"
#include "window/frmtramela.h"
#include "window/italian.h"

#include <QApplication>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// The platform plugin that was asked for and is not installed, if the
// toolkit said so while it looked for a screen.
QString missingPlugin;
// The toolkit's own handler, which everything not about the display goes to.
QtMessageHandler usualMessages = nullptr;

[[noreturn]] void fail(const QByteArray &line)
{
    std::fputs("tramela: ", stderr);
    std::fputs(line.constData(), stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Until the toolkit has a screen, its complaints about the display are ours
// to tell, in a line a user can read, with what to do about it; left to
// itself it would abort, with a core dump.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        if (!missingPlugin.isEmpty()) {
            const QString &plugin = missingPlugin;
            if (plugin.startsWith(QLatin1String("wayland")))
                fail(QStringLiteral("manca il modulo \"%1\" della grafica di Qt; installare il pacchetto "
                                    "qt6-wayland, o togliere QT_QPA_PLATFORM.")
                         .arg(plugin)
                         .toUtf8());
            fail(QStringLiteral("la grafica \"%1\" chiesta da QT_QPA_PLATFORM non esiste; togliere "
                                "QT_QPA_PLATFORM, o darle un valore come xcb o wayland.")
                     .arg(plugin)
                     .toUtf8());
        }
        fail("nessuno schermo disponibile; avviare il programma da una sessione grafica.");
    }
    const bool aboutDisplay = (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0)
        || message.startsWith(QLatin1String("Failed to create wl_display"));
    if (!aboutDisplay) {
        usualMessages(type, context, message);
        return;
    }
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    if (const auto match = notFound.match(message); match.hasMatch())
        missingPlugin = match.captured(1);
}

// Where the session has an X server (GNOME and KDE on Wayland offer one
// through Xwayland), X11, where the window can centre itself; where there
// is only Wayland, Wayland. The user's own choice wins.
void choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(TRAMELA_NAME));
    QApplication::setApplicationVersion(QStringLiteral(TRAMELA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TRAMELA_APP_ID));

    choosePlatform();
    // Reading the system's font configuration is the largest single part
    // of start-up, and needs nothing of the toolkit: another core does it
    // while the toolkit connects to the display. The toolkit's own call
    // then finds it done.
    std::thread fontConfiguration;
    try {
        fontConfiguration = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: read here, as the toolkit would.
        FcInit();
    }
    usualMessages = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(usualMessages);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    tramela::window::speakItalian(app);
    // The program's face is the window's body face. The toolkit lays out
    // the text area's empty document in the application's face before the
    // area has its own; left as the default, a generic name, that costs a
    // search through the system's fallbacks and a face nothing shows.
    QApplication::setFont(tramela::window::installedFaces().body);

    tramela::window::frmtramela form;
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    return QApplication::exec();
}
