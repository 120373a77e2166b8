// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;

namespace tramela::window {

// What a screen reader, a magnifier or a flat review is told of the text
// area. The toolkit's own interface for a plain text edit puts every
// character on the first line (Qt 6.4 asks the document's layout, which
// leaves each block at the top); this one asks the widget where it draws
// each character, as the caret is drawn, so each exercise is a line of its
// own, where it is seen, and a character scrolled out is told as nowhere
// in the window. Every boundary is found here: the toolkit's default for
// words and sentences never returns when asked at the text's end (Qt 6.4.2),
// and any client may ask there.
class TextAreaAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit TextAreaAccessible(QPlainTextEdit *edit);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    [[nodiscard]] QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    [[nodiscard]] QPlainTextEdit *edit() const;
    [[nodiscard]] int clamped(int offset) const;
    // The visual line (a wrapped line is several) that holds offset.
    void lineAt(int offset, int *startOffset, int *endOffset) const;
    // The item of the kind that holds offset, for every kind and offset;
    // where there is none, an empty range at the offset.
    void itemAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const;
};

} // namespace tramela::window
