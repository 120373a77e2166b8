// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/text_target.h"

#include <QObject>
#include <QTextCursor>

#include <string>

class QPlainTextEdit;

namespace tramela::window {

// The text area as a target for sheets. The widget keeps lines apart with
// bare line feeds: a CR LF, and a lone CR too, becomes one line break. This
// gives the content back with CR LF line ends, as a sheet is written.
class TextAreaTarget final : public TextTarget
{
public:
    explicit TextAreaTarget(QPlainTextEdit *edit);

    [[nodiscard]] std::string_view text() const override;
    void setText(std::string_view text) override;

    // While a Batch lives, each write still reaches the document at once,
    // but the widget lays out and announces the added lines together when
    // the batch ends, as it does for one replacement.
    class Batch
    {
    public:
        explicit Batch(TextAreaTarget &target);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        TextAreaTarget &m_target;
    };

private:
    void openEditBlock();
    void closeEditBlock();
    void forgetUndo();

    QPlainTextEdit *const m_edit;
    // The content in CR LF form, read again only after someone else (the
    // user) has changed the widget.
    mutable std::string m_text;
    mutable bool m_stale = true;
    bool m_irregular = false;
    bool m_batching = false;
    QTextCursor m_editBlock;
    // Ends the watch on the widget when this target goes.
    QObject m_guard;
};

} // namespace tramela::window
