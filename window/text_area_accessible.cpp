// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_area_accessible.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace tramela::window {

namespace {

// The document's own separators as the plain text the widget gives out.
QString plain(QString text)
{
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return text;
}

bool endsOrStartsItem(const QTextBoundaryFinder &finder)
{
    return (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
}

// The character, word or sentence that holds offset (0 <= offset < the
// text's length), from the boundaries of the item either side of it. Each
// step moves the finder on, so a step that finds no boundary ends the
// search at the text's edge instead of going round again.
void finderItem(const QString &text, QTextBoundaryFinder::BoundaryType type, int offset, int *startOffset,
                int *endOffset)
{
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    while (finder.position() > 0 && !endsOrStartsItem(finder)) {
        if (finder.toPreviousBoundary() < 0)
            finder.toStart();
    }
    *startOffset = static_cast<int>(finder.position());
    *endOffset = static_cast<int>(text.size());
    for (qsizetype next = finder.toNextBoundary(); next >= 0; next = finder.toNextBoundary()) {
        if (endsOrStartsItem(finder)) {
            *endOffset = static_cast<int>(next);
            break;
        }
    }
}

} // namespace

TextAreaAccessible::TextAreaAccessible(QPlainTextEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QPlainTextEdit *TextAreaAccessible::edit() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

QString TextAreaAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->toPlainText();
    return QAccessibleWidget::text(t);
}

void TextAreaAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!edit()->isReadOnly())
        edit()->setPlainText(text);
}

QAccessible::State TextAreaAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

void *TextAreaAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TextAreaAccessible::clamped(int offset) const
{
    const int count = characterCount();
    return offset < 0 ? count : std::min(offset, count);
}

void TextAreaAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    const QTextCursor cursor = edit()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int TextAreaAccessible::selectionCount() const
{
    return edit()->textCursor().hasSelection() ? 1 : 0;
}

void TextAreaAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextAreaAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = edit()->textCursor();
    cursor.clearSelection();
    edit()->setTextCursor(cursor);
}

void TextAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
}

int TextAreaAccessible::cursorPosition() const
{
    return edit()->textCursor().position();
}

void TextAreaAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(clamped(position));
    edit()->setTextCursor(cursor);
}

QString TextAreaAccessible::text(int startOffset, int endOffset) const
{
    QTextCursor cursor(edit()->document());
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    return plain(cursor.selectedText());
}

void TextAreaAccessible::lineAt(int offset, int *startOffset, int *endOffset) const
{
    QTextCursor cursor(edit()->document());
    cursor.setPosition(clamped(offset));
    cursor.movePosition(QTextCursor::StartOfLine);
    *startOffset = cursor.position();
    cursor.movePosition(QTextCursor::EndOfLine);
    *endOffset = cursor.position();
    // A line that ends its block takes the line break with it.
    if (cursor.atBlockEnd() && *endOffset < characterCount())
        ++*endOffset;
}

void TextAreaAccessible::itemAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                int *endOffset) const
{
    const int count = characterCount();
    offset = clamped(offset);
    *startOffset = *endOffset = offset;
    switch (boundaryType) {
    case QAccessible::LineBoundary:
        lineAt(offset, startOffset, endOffset);
        return;
    case QAccessible::ParagraphBoundary: {
        const QTextBlock block = edit()->document()->findBlock(offset);
        *startOffset = block.position();
        *endOffset = std::min(count, block.position() + block.length());
        return;
    }
    case QAccessible::NoBoundary:
        *startOffset = 0;
        *endOffset = count;
        return;
    case QAccessible::CharBoundary:
        // Past the last character there is none.
        if (offset < count)
            finderItem(text(0, count), QTextBoundaryFinder::Grapheme, offset, startOffset, endOffset);
        return;
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
        // At the end, the last one: what the caret there stands after.
        if (count > 0)
            finderItem(text(0, count),
                       boundaryType == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                 : QTextBoundaryFinder::Sentence,
                       std::min(offset, count - 1), startOffset, endOffset);
        return;
    }
}

QString TextAreaAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                             int *endOffset) const
{
    itemAt(offset, boundaryType, startOffset, endOffset);
    if (*startOffset == 0 || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = 0;
        return {};
    }
    itemAt(*startOffset - 1, boundaryType, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString TextAreaAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    itemAt(offset, boundaryType, startOffset, endOffset);
    const int count = characterCount();
    if (*endOffset >= count || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = count;
        return {};
    }
    itemAt(*endOffset, boundaryType, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString TextAreaAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    itemAt(offset, boundaryType, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

int TextAreaAccessible::characterCount() const
{
    return edit()->document()->characterCount() - 1;
}

QRect TextAreaAccessible::characterRect(int offset) const
{
    // First, as a client may ask for every offset up to any number.
    if (offset < 0 || offset > characterCount())
        return {};
    QPlainTextEdit *const area = edit();
    const QTextBlock block = area->document()->findBlock(offset);
    if (!block.isValid())
        return {};
    QTextCursor cursor(block);
    cursor.setPosition(offset);
    // Where the caret would stand before the character: the widget's own
    // reckoning of the line, scrolled as shown.
    const QRect caret = area->cursorRect(cursor);
    int width = 1;
    const int inBlock = offset - block.position();
    if (const QTextLayout *layout = block.layout(); layout != nullptr && inBlock < block.length() - 1) {
        const QTextLine line = layout->lineForTextPosition(inBlock);
        if (line.isValid())
            width = std::max(1, qRound(std::abs(line.cursorToX(inBlock + 1) - line.cursorToX(inBlock))));
    }
    const QRect drawn(caret.topLeft(), QSize(width, caret.height()));
    if (area->viewport()->rect().intersects(drawn))
        return {area->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()};
    // Scrolled out of the area: an empty place just outside the window, on
    // the side it was scrolled to. A flat review then leaves it out (it
    // keeps what meets the window, not the area), its search for the lines
    // in view still finds them in order, and a range's extent is that of
    // its characters in view alone.
    const QWidget *const window = area->window();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const int y = drawn.bottom() < 0 ? origin.y() - 1 : origin.y() + window->height() + 1;
    return {QPoint(area->viewport()->mapToGlobal(drawn.topLeft()).x(), y), QSize(0, 0)};
}

int TextAreaAccessible::offsetAtPoint(const QPoint &point) const
{
    QPlainTextEdit *const area = edit();
    const QPoint at = area->viewport()->mapFromGlobal(point);
    if (!area->viewport()->rect().contains(at))
        return -1;
    // The widget gives the nearest gap between characters; the character
    // under the point is the one that starts left of it.
    QTextCursor cursor = area->cursorForPosition(at);
    if (area->cursorRect(cursor).left() > at.x() && !cursor.atBlockStart())
        cursor.movePosition(QTextCursor::PreviousCharacter);
    return cursor.position();
}

void TextAreaAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // The caret stays; the view moves only when the start is out of it.
    QPlainTextEdit *const area = edit();
    QTextCursor cursor(area->document());
    cursor.setPosition(clamped(startIndex));
    if (area->viewport()->rect().contains(area->cursorRect(cursor)))
        return;
    const QTextBlock block = cursor.block();
    const QTextLine line = block.layout()->lineForTextPosition(cursor.positionInBlock());
    area->verticalScrollBar()->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
}

QString TextAreaAccessible::attributes(int /*offset*/, int *startOffset, int *endOffset) const
{
    // One face and colour throughout: nothing to tell apart.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextAreaAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void TextAreaAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextAreaAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (edit()->isReadOnly())
        return;
    QTextCursor cursor(edit()->document());
    cursor.setPosition(clamped(startOffset));
    cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace tramela::window
