// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_area.h"

#include "window/text_area_accessible.h"

#include <QMimeData>

namespace tramela::window {

namespace {

QAccessibleInterface *accessibleTextArea(const QString &className, QObject *object)
{
    if (className == QLatin1String(TextArea::staticMetaObject.className()))
        if (auto *const area = qobject_cast<TextArea *>(object))
            return new TextAreaAccessible(area);
    return nullptr;
}

bool offersText(const QMimeData *source)
{
    return source != nullptr && !source->formats().isEmpty() && source->hasText();
}

} // namespace

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleTextArea), true);
    Q_UNUSED(accessible)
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
