// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "version.h"
#include "window/frmtramela.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Until the toolkit has a screen, its complaints about the display are ours
// to tell, in one line a user can read; with no display at all it would
// otherwise abort, with a core dump.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs("tramela: nessuno schermo disponibile; avviare il programma da una "
                   "sessione grafica.\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const bool aboutDisplay = context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (!aboutDisplay)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(TRAMELA_NAME));
    QApplication::setApplicationVersion(QStringLiteral(TRAMELA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TRAMELA_APP_ID));

    const QtMessageHandler usual = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(usual);

    frmtramela form;
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    return QApplication::exec();
}
