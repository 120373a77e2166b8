// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"
#include "version.h"
#include "window/description.h"
#include "window/faces.h"
#include "window/frmtramela.h"
#include "window/italian.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <algorithm>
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

// Whether QT_QPA_PLATFORM is the user's own; if the program set it, its
// messages must not tell the user to change it.
bool platformAskedFor = false;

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
                                    "qt6-wayland%2.")
                         .arg(plugin, platformAskedFor ? QStringLiteral(", o togliere QT_QPA_PLATFORM") : QString())
                         .toUtf8());
            if (platformAskedFor)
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

// The user's own choice wins; else what the session serves best.
void choosePlatform()
{
    platformAskedFor = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (platformAskedFor)
        return;
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const std::string platform = tramela::session::platformFor(
        {type.toStdString(), desktop.toStdString(), display.toStdString(), waylandDisplay.toStdString()});
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", platform.c_str());
}

// The value as it can be shown on one line of a terminal.
QByteArray shown(QByteArray value)
{
    for (char &c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return value;
}

constexpr char scaleVariable[] = "QT_SCALE_FACTOR";

// A scale the toolkit cannot draw at gives a window of one pixel, or none,
// and crashes at its first paint; the screen's own scale is used instead.
void setAsideUndrawableScale()
{
    const QByteArray value = qgetenv(scaleVariable);
    if (value.isEmpty() || tramela::session::drawableScale(value.toStdString()))
        return;
    std::fprintf(stderr,
                 "tramela: QT_SCALE_FACTOR \"%s\" non è una scala utilizzabile; si usa la scala dello schermo.\n",
                 shown(value).constData());
    qunsetenv(scaleVariable);
}

// A scale at which the window fits no screen is set aside as well; it is
// known only once the toolkit has the screens, and the toolkit reads the
// scale once, as it starts: the program starts again without it.
void restartIfTooLargeToFit(char *argv[])
{
    if (qEnvironmentVariableIsEmpty(scaleVariable))
        return;
    using tramela::window::pixels;
    const QSize window(pixels(tramela::window::formWidth), pixels(tramela::window::formHeight));
    const QList<QScreen *> screens = QGuiApplication::screens();
    const bool fits = std::any_of(screens.begin(), screens.end(), [&window](const QScreen *screen) {
        return screen->geometry().width() >= window.width() && screen->geometry().height() >= window.height();
    });
    if (fits || screens.isEmpty())
        return;
    std::fprintf(stderr,
                 "tramela: con QT_SCALE_FACTOR \"%s\" la finestra non entra in nessuno schermo; si usa la scala "
                 "dello schermo.\n",
                 shown(qgetenv(scaleVariable)).constData());
    std::fflush(stderr);
    qunsetenv(scaleVariable);
    execv("/proc/self/exe", argv);
    // Not started again: on at the scale asked for.
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(TRAMELA_NAME));
    QApplication::setApplicationVersion(QStringLiteral(TRAMELA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TRAMELA_APP_ID));

    choosePlatform();
    setAsideUndrawableScale();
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
    restartIfTooLargeToFit(argv);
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
