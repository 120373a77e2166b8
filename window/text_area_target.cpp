// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_area_target.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tramela::window {

namespace {

// CR LF to the widget's line feeds. Reports whether the text held a CR or
// LF of its own, which the widget would not give back as it stands.
QString toWidgetText(std::string_view text, bool &irregular)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if ((c == '\n' && (i == 0 || text[i - 1] != '\r')) || c == '\r')
            irregular = true;
        plain.push_back(c);
    }
    return QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size()));
}

std::string toCrLf(const QString &widgetText)
{
    const QByteArray utf8 = widgetText.toUtf8();
    std::string text;
    text.reserve(static_cast<std::size_t>(utf8.size()) + static_cast<std::size_t>(utf8.count('\n')));
    for (const char c : utf8) {
        if (c == '\n')
            text.push_back('\r');
        text.push_back(c);
    }
    return text;
}

} // namespace

TextAreaTarget::TextAreaTarget(QPlainTextEdit *edit)
    : m_edit(edit)
{
    QObject::connect(m_edit->document(), &QTextDocument::contentsChanged, &m_guard, [this] { m_stale = true; });
}

std::string_view TextAreaTarget::text() const
{
    if (m_stale) {
        m_text = toCrLf(m_edit->toPlainText());
        m_stale = false;
    }
    return m_text;
}

void TextAreaTarget::setText(std::string_view text)
{
    bool irregular = false;
    if (text.empty()) {
        // Emptying needs no look at what is there, however large.
        closeEditBlock();
        m_edit->clear();
    } else if (const std::string_view current = this->text(); text.starts_with(current)) {
        // Only the new end goes into the document: the lines already there
        // keep their layout.
        openEditBlock();
        QTextCursor cursor(m_edit->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(toWidgetText(text.substr(current.size()), irregular));
    } else {
        closeEditBlock();
        m_edit->setPlainText(toWidgetText(text, irregular));
    }
    m_text.assign(text);
    m_irregular = irregular;
    m_stale = irregular;
    if (!m_batching)
        forgetUndo();
}

void TextAreaTarget::forgetUndo()
{
    // The program's writing is not the user's: undo never takes a sheet
    // away nor brings an earlier one back.
    m_edit->document()->clearUndoRedoStacks();
}

void TextAreaTarget::openEditBlock()
{
    if (m_batching && m_editBlock.isNull()) {
        m_editBlock = QTextCursor(m_edit->document());
        m_editBlock.beginEditBlock();
    }
}

void TextAreaTarget::closeEditBlock()
{
    if (!m_editBlock.isNull()) {
        m_editBlock.endEditBlock();
        m_editBlock = QTextCursor();
        // The change signal held back until now is our own writing.
        m_stale = m_irregular;
    }
}

TextAreaTarget::Batch::Batch(TextAreaTarget &target)
    : m_target(target)
{
    m_target.m_batching = true;
}

TextAreaTarget::Batch::~Batch()
{
    m_target.closeEditBlock();
    m_target.m_batching = false;
    m_target.forgetUndo();
}

} // namespace tramela::window
