// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an assistive client is told of the text area, over a small fixed
// document: every kind of boundary at every kind of offset, answered at
// once; the selection, the caret and edits; where characters are, and
// that those scrolled out are nowhere in the window.
#include "support/shown_form.h"
#include "window/accessibility.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace tramela;
using test::ShownForm;

namespace {

// Three exercises: offsets 0-7, 8-15 and 16-21; 22 characters.
const QString document = QStringLiteral("7 + 14=\n26 - 0=\n3 x 4=");

// Picks which of the interface's three calls a row exercises in boundaries(): textAtOffset,
// textBeforeOffset or textAfterOffset.
enum class Ask { At, Before, After };

} // namespace

// QTest keeps row values in a form of variant, so both enums must be declared as metatypes, at
// global scope and ahead of their use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Ask)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TextAreaAccessibleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boundaries_data();
    void boundaries();
    void selectionAndCaret();
    void editsOnlyWhenEditable();
    void pointsOnEitherHalfOfACharacter();
    void scrolledOutIsNowhereInTheWindow_data();
    void scrolledOutIsNowhereInTheWindow();
    void scrollToSubstringShowsIt();

private:
    QAccessibleTextInterface *text() const;

    // The order of these two fields matters: members are destroyed in reverse, so the form goes
    // before the random source it was given by reference.
    std::unique_ptr<DefaultRandomSource> m_random;
    std::unique_ptr<ShownForm> m_shown;
    QPlainTextEdit *m_txt = nullptr;
};

// QTest runs this once, ahead of the first init(), so the installation is done before a form
// exists or text() asks for an interface.
void TextAreaAccessibleTest::initTestCase()
{
    window::installAccessibility();
}

// Runs before every test function and, for the data-driven ones, before every row, so no row sees
// the edits, scrolling or caret of another. It relies on cleanup() having removed the former form:
// replacing the source while a form still used it would leave that form with a dangling reference.
void TextAreaAccessibleTest::init()
{
    m_random = std::make_unique<DefaultRandomSource>(2);
    m_shown = std::make_unique<ShownForm>(*m_random);
    m_txt = m_shown->child<QPlainTextEdit>("txt");
    // Replaces whatever the form showed, since the expected offsets are counted in this text
    // alone.
    m_txt->setPlainText(document);
}

// Ends the form while its source is still alive. From here until the next init(), m_txt points to
// a widget that is gone.
void TextAreaAccessibleTest::cleanup()
{
    m_shown.reset();
}

// Looks the interface up again on each call instead of storing it, because the widget changes with
// each test. Qt owns what is returned, so callers must not delete it.
QAccessibleTextInterface *TextAreaAccessibleTest::text() const
{
    QAccessibleInterface *const area = QAccessible::queryAccessibleInterface(m_txt);
    return area != nullptr ? area->textInterface() : nullptr;
}

// Each row gives a call, an offset and the expected text with its half-open range. An empty answer
// still has a place: 0, 0 when nothing comes before, 22, 22 when nothing comes after or no
// character is at the offset.
void TextAreaAccessibleTest::boundaries_data()
{
    QTest::addColumn<QAccessible::TextBoundaryType>("kind");
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const auto row = [](const char *name, QAccessible::TextBoundaryType kind, Ask ask, int offset, const char *expected,
                        int start, int end) {
        // The values must be streamed in the order of the addColumn calls, and with the same
        // types.
        QTest::newRow(name) << kind << ask << offset << QString::fromUtf8(expected) << start << end;
    };
    using B = QAccessible::TextBoundaryType;
    // clang-format off
    row("char at 0",                  B::CharBoundary, Ask::At,      0, "7",  0,  1);
    // Offset -1 stands for the end, 22. No character starts there, so this kind answers with
    // nothing, while the word, sentence, paragraph and line rows below step back to the last unit.
    row("char at -1, the end: none",  B::CharBoundary, Ask::At,     -1, "",  22, 22);
    row("char at the end: none",      B::CharBoundary, Ask::At,     22, "",  22, 22);
    row("char past the end: none",    B::CharBoundary, Ask::At,     99, "",  22, 22);
    row("char before 0: none",        B::CharBoundary, Ask::Before,  0, "",   0,  0);
    row("char before the end",        B::CharBoundary, Ask::Before, 22, "=", 21, 22);
    row("char after 0",               B::CharBoundary, Ask::After,   0, " ",  1,  2);
    row("char after the last: none",  B::CharBoundary, Ask::After,  21, "",  22, 22);

    row("word at 0",                  B::WordBoundary, Ask::At,      0, "7",    0,  1);
    // What lies between two words is a unit of its own: the blanks at 1 and 3 and the sign at 2
    // come back together as 1 to 4.
    row("word at a sign: the gap",    B::WordBoundary, Ask::At,      2, " + ",  1,  4);
    row("word in the middle",         B::WordBoundary, Ask::At,      5, "14",   4,  6);
    row("word at -1: the last",       B::WordBoundary, Ask::At,     -1, "=",   21, 22);
    row("word at the end: the last",  B::WordBoundary, Ask::At,     22, "=",   21, 22);
    row("word past the end",          B::WordBoundary, Ask::At,     99, "=",   21, 22);
    row("word before the middle",     B::WordBoundary, Ask::Before,  5, " + ",  1,  4);
    // The gap after "14" runs across the line break: "=" at 6 and the newline at 7, so it ends at
    // 8.
    row("word after the middle",      B::WordBoundary, Ask::After,   5, "=\n",  6,  8);
    row("word before 0: none",        B::WordBoundary, Ask::Before,  0, "",     0,  0);
    row("word after the last: none",  B::WordBoundary, Ask::After,  21, "",    22, 22);

    // The newline belongs to the unit it closes, so the first exercise ends at 8, where the next
    // begins. The last has no newline and ends at 22.
    row("sentence at 0",              B::SentenceBoundary, Ask::At,      0, "7 + 14=\n",  0,  8);
    row("sentence in the middle",     B::SentenceBoundary, Ask::At,     10, "26 - 0=\n",  8, 16);
    row("sentence at -1: the last",   B::SentenceBoundary, Ask::At,     -1, "3 x 4=",    16, 22);
    row("sentence at the end",        B::SentenceBoundary, Ask::At,     22, "3 x 4=",    16, 22);
    row("sentence at -5, as the end", B::SentenceBoundary, Ask::At,     -5, "3 x 4=",    16, 22);
    row("sentence past the end",      B::SentenceBoundary, Ask::At,     99, "3 x 4=",    16, 22);
    row("sentence before the middle", B::SentenceBoundary, Ask::Before, 10, "7 + 14=\n",  0,  8);
    row("sentence after the middle",  B::SentenceBoundary, Ask::After,  10, "3 x 4=",    16, 22);
    // Any offset inside the first sentence has nothing before it; 3 is used here, not 0.
    row("sentence before 0: none",    B::SentenceBoundary, Ask::Before,  3, "",           0,  0);
    row("sentence after the end: none", B::SentenceBoundary, Ask::After, 22, "",         22, 22);

    row("paragraph in the middle",    B::ParagraphBoundary, Ask::At,     10, "26 - 0=\n",  8, 16);
    row("paragraph at -1: the last",  B::ParagraphBoundary, Ask::At,     -1, "3 x 4=",    16, 22);
    row("paragraph past the end",     B::ParagraphBoundary, Ask::At,     99, "3 x 4=",    16, 22);
    row("paragraph before the middle", B::ParagraphBoundary, Ask::Before, 10, "7 + 14=\n", 0,  8);
    row("paragraph after the last: none", B::ParagraphBoundary, Ask::After, 21, "",       22, 22);

    row("line at 0",                  B::LineBoundary, Ask::At,      0, "7 + 14=\n",  0,  8);
    row("line at -1: the last",       B::LineBoundary, Ask::At,     -1, "3 x 4=",    16, 22);
    row("line past the end",          B::LineBoundary, Ask::At,     99, "3 x 4=",    16, 22);
    row("line before 0: none",        B::LineBoundary, Ask::Before,  0, "",           0,  0);
    row("line before the middle",     B::LineBoundary, Ask::Before, 10, "7 + 14=\n",  0,  8);
    row("line after the middle",      B::LineBoundary, Ask::After,  10, "3 x 4=",    16, 22);
    row("line after the end: none",   B::LineBoundary, Ask::After,  -1, "",          22, 22);

    // With no boundary the whole text is one unit whatever the offset, so nothing can come before
    // or after it.
    row("no boundary: all of it",     B::NoBoundary, Ask::At,      5, "7 + 14=\n26 - 0=\n3 x 4=", 0, 22);
    row("no boundary, before: none",  B::NoBoundary, Ask::Before, 22, "",  0,  0);
    row("no boundary, after: none",   B::NoBoundary, Ask::After,   0, "", 22, 22);
    // clang-format on
}

void TextAreaAccessibleTest::boundaries()
{
    QFETCH(QAccessible::TextBoundaryType, kind);
    QFETCH(Ask, ask);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);
    QAccessibleTextInterface *const area = text();
    QVERIFY(area);
    // The document's own count includes a final paragraph separator and would be 23; clients must
    // be told 22, the end offset used in the rows.
    QCOMPARE(area->characterCount(), 22);

    // No row expects -7, so a call that leaves either output unwritten fails the comparisons
    // below, even when its text is right.
    int gotStart = -7;
    int gotEnd = -7;
    const QString got = ask == Ask::At ? area->textAtOffset(offset, kind, &gotStart, &gotEnd)
        : ask == Ask::Before           ? area->textBeforeOffset(offset, kind, &gotStart, &gotEnd)
                                       : area->textAfterOffset(offset, kind, &gotStart, &gotEnd);

    QCOMPARE(got, expected);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

void TextAreaAccessibleTest::selectionAndCaret()
{
    QAccessibleTextInterface *const area = text();
    QCOMPARE(area->selectionCount(), 0);
    // The end is exclusive: 8 to 10 covers the characters at 8 and 9, "26".
    area->setSelection(0, 8, 10);
    QCOMPARE(m_txt->textCursor().selectedText(), QStringLiteral("26"));
    QCOMPARE(area->selectionCount(), 1);
    int start = -1;
    int end = -1;
    area->selection(0, &start, &end);
    QCOMPARE(start, 8);
    QCOMPARE(end, 10);
    // Only one selection: another index is none.
    area->selection(1, &start, &end);
    // Both variables still held 8 and 10 from the call before, so zeros show that the outputs are
    // written even for an index that does not exist.
    QCOMPARE(start, 0);
    QCOMPARE(end, 0);
    area->removeSelection(0);
    QCOMPARE(area->selectionCount(), 0);

    area->setCursorPosition(3);
    QCOMPARE(area->cursorPosition(), 3);
    // Past the end or negative: the end.
    area->setCursorPosition(99);
    QCOMPARE(area->cursorPosition(), 22);
    // Both ends come to 22, which leaves an empty selection. Were -1 taken as 0, the whole text
    // would be selected and the count would be 1.
    area->setSelection(0, -1, 99);
    QCOMPARE(area->selectionCount(), 0);
}

void TextAreaAccessibleTest::editsOnlyWhenEditable()
{
    QAccessibleTextInterface *const area = text();
    auto *const editable = QAccessible::queryAccessibleInterface(m_txt)->editableTextInterface();
    QVERIFY(editable);
    // Offset 7 is the first line's newline, so the digits land after "=" and still within the
    // first block.
    editable->insertText(7, QStringLiteral("21"));
    QCOMPARE(m_txt->document()->firstBlock().text(), QStringLiteral("7 + 14=21"));
    editable->replaceText(7, 9, QStringLiteral("20"));
    QCOMPARE(m_txt->document()->firstBlock().text(), QStringLiteral("7 + 14=20"));
    editable->deleteText(7, 9);
    // The deletion brings back the starting text, which the read-only half below depends on. The
    // end, 99, is cut to the text's length.
    QCOMPARE(area->text(0, 99), document);

    // Read-only mode stops the user's typing, but not edits made through a text cursor, so the
    // interface has to refuse these calls itself. If the deletion went through, nothing would be
    // left to compare.
    m_txt->setReadOnly(true);
    editable->insertText(0, QStringLiteral("9"));
    editable->deleteText(0, 22);
    QCOMPARE(m_txt->toPlainText(), document);
}

void TextAreaAccessibleTest::pointsOnEitherHalfOfACharacter()
{
    QAccessibleTextInterface *const area = text();
    // The first character, a sign, a digit on the second line and the very last character.
    for (const int offset : {0, 2, 9, 21}) {
        const QRect character = area->characterRect(offset);
        // The points below lie one pixel in from each edge. At width 3 both fall on the middle
        // pixel; at width 2 they would swap sides.
        QVERIFY2(character.width() >= 3, qPrintable(QString::number(character.width())));
        const int y = character.center().y();
        QCOMPARE(area->offsetAtPoint(QPoint(character.left() + 1, y)), offset);
        // A caret lookup rounds to the nearest gap, so the right half would give offset + 1. A
        // character lookup must give the same offset for both halves.
        QCOMPARE(area->offsetAtPoint(QPoint(character.right() - 1, y)), offset);
    }
    // Outside the area: no character.
    const QRect first = area->characterRect(0);
    QCOMPARE(area->offsetAtPoint(first.topLeft() - QPoint(20, 20)), -1);
}

void TextAreaAccessibleTest::scrolledOutIsNowhereInTheWindow_data()
{
    QTest::addColumn<bool>("viewAtBottom");
    QTest::newRow("view at the top: the last exercise below the window") << false;
    QTest::newRow("view at the bottom: the first exercise above the window") << true;
}

void TextAreaAccessibleTest::scrolledOutIsNowhereInTheWindow()
{
    QFETCH(bool, viewAtBottom);
    // Replaces the small fixed document with a full sheet of thirty lines, blocks 0 to 29, too
    // tall for the view.
    m_shown->child<QPushButton>("cmd60")->click();
    QScrollBar *const bar = m_txt->verticalScrollBar();
    bar->setValue(viewAtBottom ? bar->maximum() : 0);
    QAccessibleTextInterface *const area = text();
    const QWidget *const form = m_txt->window();
    // Character rectangles are in screen coordinates, so the window and the viewport are mapped to
    // the screen before comparing.
    const QRect window(form->mapToGlobal(QPoint(0, 0)), form->size());
    const QRect view(m_txt->viewport()->mapToGlobal(QPoint(0, 0)), m_txt->viewport()->size());
    const QTextBlock hidden = m_txt->document()->findBlockByNumber(viewAtBottom ? 0 : 29);
    const QTextBlock shown = m_txt->document()->findBlockByNumber(viewAtBottom ? 29 : 0);

    // A block's length counts its separator, so one is taken off to stay on visible characters: a
    // line such as "7 + 14=" has length 8 and offsets 0 to 6.
    for (int offset = hidden.position(); offset < hidden.position() + hidden.length() - 1; ++offset) {
        const QRect told = area->characterRect(offset);
        // An empty rectangle still has a position, and a client may use only that, so the corner
        // must lie outside the window too.
        QVERIFY2(told.isEmpty() && !window.contains(told.topLeft()) && !window.intersects(told),
                 qPrintable(QStringLiteral("offset %1 told at %2,%3").arg(offset).arg(told.x()).arg(told.y())));
        // On the side it was scrolled to, so lines stay in order.
        QVERIFY(viewAtBottom ? told.y() < window.top() : told.y() > window.bottom());
    }
    // A range is as wide as its characters in view: those of the line shown.
    const QRect line = area->characterRect(shown.position());
    QVERIFY(view.contains(line));
    // Unlike in the text calls, -1 does not mean the end here: it has no rectangle, and neither
    // has an offset beyond the text.
    QCOMPARE(area->characterRect(-1), QRect());
    QCOMPARE(area->characterRect(area->characterCount() + 1), QRect());
}

void TextAreaAccessibleTest::scrollToSubstringShowsIt()
{
    m_shown->child<QPushButton>("cmd60")->click();
    QAccessibleTextInterface *const area = text();
    const QRect view(m_txt->viewport()->mapToGlobal(QPoint(0, 0)), m_txt->viewport()->size());
    const int last = m_txt->document()->findBlockByNumber(29).position();
    // The last line must start out of view, or the check after scrolling would pass without any
    // scrolling.
    QVERIFY(!view.intersects(area->characterRect(last)));
    const int caret = area->cursorPosition();

    area->scrollToSubstring(last, last + 2);

    QVERIFY(view.contains(area->characterRect(last)));
    // Showing a passage moves the view only; the caret stays where the user left it.
    QCOMPARE(area->cursorPosition(), caret);
}

QTEST_MAIN(TextAreaAccessibleTest)
#include "text_area_accessible_test.moc"
