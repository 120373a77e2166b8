// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace tramela::window {

// The toolkit's own words (a text area's context menu, its standard
// buttons) in Italian, whatever the system's language: the interface
// language is fixed. Where Qt's Italian file is missing, they stay as the
// toolkit has them. Reports whether the translation was found.
bool speakItalian(QCoreApplication &app);

} // namespace tramela::window
