// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_area.h"

#include <QMimeData>

namespace tramela::window {

namespace {

bool offersText(const QMimeData *source)
{
    return source != nullptr && !source->formats().isEmpty() && source->hasText();
}

} // namespace

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // A line with no spaces, however long, is broken where the width ends:
    // looking for a word boundary in it costs time that grows with its
    // square. A sheet's lines are far shorter than the width.
    setWordWrapMode(QTextOption::WrapAnywhere);
}

bool TextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return offersText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (offersText(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace tramela::window
