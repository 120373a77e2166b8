// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arguments.h"

#include <QApplication>

#include <memory>

namespace tramela::app {

// The toolkit, started on a display that answers and at a scale at which
// the window can be used; where there is no such display, the program has
// said so in one line and ended with status 1.
class Startup
{
public:
    Startup(int argc, char *argv[]);
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    QApplication &application() { return *m_application; }

private:
    void startToolkit();
    void settleScale();

    Arguments m_arguments;
    std::unique_ptr<QApplication> m_application;
};

} // namespace tramela::app
