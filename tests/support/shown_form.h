// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the window's tests: the form as a user meets it, and what its text
// area holds in sheet form.

#include "exercises/random_source.h"
#include "window/frmtramela.h"

#include <QPlainTextEdit>
#include <QTest>

#include <string>
#include <string_view>

namespace tramela::test {

[[nodiscard]] inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The widget's lines with CR LF ends, as a sheet is written.
[[nodiscard]] inline std::string sheetIn(const QPlainTextEdit *edit)
{
    return edit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdString();
}

// A form shown and active.
struct ShownForm
{
    explicit ShownForm(RandomSource &random)
        : form(random)
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    template<class T>
    [[nodiscard]] T *child(std::string_view name) const
    {
        return form.findChild<T *>(qs(name));
    }

    window::frmtramela form;
};

} // namespace tramela::test
