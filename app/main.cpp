// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"
#include "version.h"
#include "window/accessibility.h"
#include "window/faces.h"
#include "window/frmtramela.h"
#include "window/italian.h"

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(TRAMELA_NAME));
    QApplication::setApplicationVersion(QStringLiteral(TRAMELA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TRAMELA_APP_ID));
    tramela::app::Startup startup(argc, argv);
    tramela::window::speakItalian(startup.application());
    tramela::window::installAccessibility();
    // The window's body face for the whole program: the toolkit lays out
    // the text area's empty document in the application's face first.
    QApplication::setFont(tramela::window::installedFaces().body);

    tramela::window::frmtramela form;
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    return QApplication::exec();
}
