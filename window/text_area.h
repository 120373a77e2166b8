// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace tramela::window {

// The window's text area: a plain text edit that takes in only what it can
// read as text. Debian 12's Qt 6.4.2 crashes (SIGSEGV) when it is asked to
// insert data that offers no format at all, which is what an empty
// clipboard or X11 selection gives a paste, a middle click or a drop;
// Debian 13's Qt 6.8.2 does not. Can go with Debian 12's support.
class TextArea final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextArea(QWidget *parent = nullptr);

protected:
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace tramela::window
