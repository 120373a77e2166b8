// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text area in a child's hands: pastes and drops of data with no text,
// a line of a megabyte, where the caret stands after a sheet, undo, and
// where a screen reader or a magnifier is told each character is.
#include "support/sheet_check.h"
#include "support/shown_form.h"
#include "window/accessibility.h"
#include "window/italian.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace tramela;
using test::sheetIn;
using test::ShownForm;

namespace {

// Data a clipboard, a selection or a drag may offer.
QMimeData *offered(const QString &what)
{
    // The caller owns the result: the clipboard takes it over in setMimeData, while the drop test
    // keeps it in a unique_ptr. A name other than "image" or "text" also yields data without a
    // format.
    auto *const data = new QMimeData;
    if (what == QLatin1String("image")) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        data->setImageData(image);
    } else if (what == QLatin1String("text")) {
        // The CR LF here must become a single line break in the area, which the tests read back as
        // "\n".
        data->setText(QStringLiteral("12 + 7=\r\n3 x 4="));
    }
    return data; // "nothing": no format at all
}

} // namespace

// Qt Test runs the private slots as tests, except initTestCase, init and cleanup, which it calls
// around them, and the _data slots, which fill the table for the test of the same name.
class TextAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pasteOfNoTextLeavesTheArea_data();
    void pasteOfNoTextLeavesTheArea();
    void pasteOfTextInsertsIt();
    void contextMenuCannotPasteNothing();
    void contextMenuSpeaksItalian();
    void dropOfNoTextLeavesTheArea_data();
    void dropOfNoTextLeavesTheArea();
    void caretStandsAfterTheFirstExercise();
    void megabyteLineIsReplacedByASheet();
    void charactersAreToldWhereTheyAreDrawn();
    void undoKeepsTheSheet();

private:
    // Declared before m_shown, so it is destroyed after the form that was built with a reference
    // to it.
    std::unique_ptr<DefaultRandomSource> m_random;
    std::unique_ptr<ShownForm> m_shown;
    // Not owned: it points into the form held by m_shown, so init must look it up again whenever
    // it makes a new form.
    QPlainTextEdit *m_txt = nullptr;
};

void TextAreaTest::initTestCase()
{
    // As the program does, whatever the system's language (LANG=C here).
    QVERIFY(window::speakItalian(*QCoreApplication::instance()));
    // Runs here because initTestCase comes before the first init, and so before any form exists.
    window::installAccessibility();
}

// Called before every test function and again for each data row, so the eight paste rows get eight
// separate forms.
void TextAreaTest::init()
{
    // The old form goes first, since the next line destroys the random source it was built with.
    m_shown.reset();
    m_random = std::make_unique<DefaultRandomSource>(3);
    m_shown = std::make_unique<ShownForm>(*m_random);
    m_txt = m_shown->child<QPlainTextEdit>("txt");
    m_txt->setFocus();
}

void TextAreaTest::cleanup()
{
    // The clipboard belongs to the application and outlives the form, so without this the next
    // test would start with this one's data.
    QGuiApplication::clipboard()->clear();
}

// Two states of the area, two kinds of data and two shortcuts make eight rows, with names such as
// "Ctrl+V, image, after a sheet".
void TextAreaTest::pasteOfNoTextLeavesTheArea_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as plain int, the type QFETCH must name again, and are cast back to
    // Qt's types at the key press.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("afterSheet");
    for (const bool afterSheet : {false, true}) {
        const char *const where = afterSheet ? "after a sheet" : "empty area";
        for (const char *what : {"nothing", "image"}) {
            QTest::addRow("Ctrl+V, %s, %s", what, where)
                << QString::fromLatin1(what) << int{Qt::Key_V} << int{Qt::ControlModifier} << afterSheet;
            QTest::addRow("Shift+Insert, %s, %s", what, where)
                << QString::fromLatin1(what) << int{Qt::Key_Insert} << int{Qt::ShiftModifier} << afterSheet;
        }
    }
}

void TextAreaTest::pasteOfNoTextLeavesTheArea()
{
    QFETCH(QString, what);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, afterSheet);
    if (afterSheet)
        m_shown->child<QPushButton>("cmd40")->click();
    const QString before = m_txt->toPlainText();
    // The clipboard now owns the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(offered(what));

    QTest::keyClick(m_txt, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(m_txt->toPlainText(), before);
    // Leaving the text alone is not enough: the area must still take a whole new sheet after the
    // refused paste.
    m_shown->child<QPushButton>("cmd90")->click();
    const auto check = test::checkSheet(sheetIn(m_txt), 90);
    QVERIFY2(check.ok(), check.error.c_str());
}

void TextAreaTest::pasteOfTextInsertsIt()
{
    QGuiApplication::clipboard()->setMimeData(offered(QStringLiteral("text")));
    QTest::keyClick(m_txt, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_txt->toPlainText(), QStringLiteral("12 + 7=\n3 x 4="));
    // One undo step takes the whole paste away.
    QTest::keyClick(m_txt, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_txt->toPlainText(), QString());
}

void TextAreaTest::contextMenuCannotPasteNothing()
{
    m_shown->child<QPushButton>("cmd40")->click();
    const QString before = m_txt->toPlainText();
    QGuiApplication::clipboard()->setMimeData(offered(QStringLiteral("nothing")));
    const std::unique_ptr<QMenu> menu(m_txt->createStandardContextMenu());
    // Found by object name, because the visible label is translated.
    QAction *const paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    QVERIFY(paste);
    QVERIFY(!paste->isEnabled());
    // Triggering it directly, past the disabled menu entry, must change nothing either.
    paste->trigger();
    QCOMPARE(m_txt->toPlainText(), before);
}

void TextAreaTest::contextMenuSpeaksItalian()
{
    const std::unique_ptr<QMenu> menu(m_txt->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        // Labels carry a mnemonic mark and may carry a shortcut after a tab: "&Copia\tCtrl+C" is
        // reduced to "Copia". text() returns a copy, so the action keeps its label.
        if (!action->isSeparator())
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    for (const char *italian : {"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"})
        QVERIFY2(texts.contains(QString::fromUtf8(italian)), qPrintable(texts.join(QLatin1String(", "))));
}

void TextAreaTest::dropOfNoTextLeavesTheArea_data()
{
    QTest::addColumn<QString>("what");
    // An empty expectation also means that the drag itself must be refused on entering.
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QStringLiteral("nothing") << QString();
    QTest::newRow("image") << QStringLiteral("image") << QString();
    QTest::newRow("text") << QStringLiteral("text") << QStringLiteral("12 + 7=\n3 x 4=");
}

void TextAreaTest::dropOfNoTextLeavesTheArea()
{
    QFETCH(QString, what);
    QFETCH(QString, expected);
    // Drag and drop events only point to their data, so it has to outlive both of them.
    const std::unique_ptr<QMimeData> data(offered(what));
    // In a scroll area these events arrive at the viewport, not at the outer widget.
    QWidget *const viewport = m_txt->viewport();
    const QPoint at(10, 10);

    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QCOMPARE(enter.isAccepted(), !expected.isEmpty());
    // Sent even when the drag was refused, so the drop handling has to leave the text alone by
    // itself.
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);

    QCOMPARE(m_txt->toPlainText(), expected);
}

void TextAreaTest::caretStandsAfterTheFirstExercise()
{
    m_txt->verticalScrollBar()->setValue(m_txt->verticalScrollBar()->maximum());
    m_shown->child<QPushButton>("cmd40")->click();

    const QTextCursor caret = m_txt->textCursor();
    QCOMPARE(caret.blockNumber(), 0);
    QVERIFY(caret.atBlockEnd());
    // An empty first line would also pass atBlockEnd; this makes sure an exercise stands before
    // the caret.
    QVERIFY(caret.block().text().endsWith(QLatin1Char('=')));
    QCOMPARE(m_txt->verticalScrollBar()->value(), 0);
    // Checks by position that the first line is what shows in the top corner, besides the scroll
    // bar's value.
    QCOMPARE(m_txt->cursorForPosition(QPoint(1, 1)).blockNumber(), 0);

    // What a child types lands right after the first "=".
    QTest::keyClicks(m_txt, QStringLiteral("19"));
    QVERIFY(m_txt->document()->firstBlock().text().endsWith(QLatin1String("=19")));
}

void TextAreaTest::megabyteLineIsReplacedByASheet()
{
    m_txt->setPlainText(QString(1024 * 1024, QLatin1Char('7')));
    // repaint() draws at once, where update() would only schedule it, so the line of 1,048,576
    // characters is really laid out before the sheet replaces it.
    m_txt->viewport()->repaint();
    m_shown->child<QPushButton>("cmd60")->click();
    m_txt->viewport()->repaint();
    const auto check = test::checkSheet(sheetIn(m_txt), 60);
    QVERIFY2(check.ok(), check.error.c_str());
}

void TextAreaTest::charactersAreToldWhereTheyAreDrawn()
{
    m_shown->child<QPushButton>("cmd40")->click();
    QAccessibleInterface *const area = QAccessible::queryAccessibleInterface(m_txt);
    QAccessibleTextInterface *const text = area->textInterface();
    QVERIFY(text);
    const QWidget *const viewport = m_txt->viewport();
    // In screen coordinates, as accessible rectangles are; cursorRect answers in viewport
    // coordinates and is mapped below.
    const QRect inView(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    int lastTop = 0;
    QTextBlock block = m_txt->document()->firstBlock();
    for (int line = 0; line < 5; ++line, block = block.next()) {
        const QString exercise = block.text();
        // First and last character of the line: for "1 + 2=", columns 0 and 5.
        for (const int column : {0, static_cast<int>(exercise.size()) - 1}) {
            // Offsets count through the whole document, with one for each line break: after a
            // first line of 7 characters, the second starts at 8.
            const int offset = block.position() + column;
            QTextCursor at(block);
            at.setPosition(offset);
            const QRect caret(viewport->mapToGlobal(m_txt->cursorRect(at).topLeft()), m_txt->cursorRect(at).size());
            const QRect told = text->characterRect(offset);
            // One pixel of difference is allowed. Width is not compared, as a caret's width says
            // nothing of the character's; it only must not be empty.
            QVERIFY2(std::abs(told.left() - caret.left()) <= 1 && std::abs(told.top() - caret.top()) <= 1
                         && std::abs(told.height() - caret.height()) <= 1 && told.width() >= 1,
                     qPrintable(QStringLiteral("line %1, column %2: told (%3, %4, %5 x %6), drawn at (%7, %8), %9 high")
                                    .arg(line)
                                    .arg(column)
                                    .arg(told.x())
                                    .arg(told.y())
                                    .arg(told.width())
                                    .arg(told.height())
                                    .arg(caret.x())
                                    .arg(caret.y())
                                    .arg(caret.height())));
            QVERIFY(inView.contains(told));
            // The way back: the centre of the rectangle must lead to the same character.
            QCOMPARE(text->offsetAtPoint(told.center()), offset);
        }
        // One exercise a line, each a line below the one before.
        int start = 0;
        int end = 0;
        // Asked from inside the line, the answer must reach back to its start and include the line
        // break.
        QCOMPARE(text->textAtOffset(block.position() + 1, QAccessible::LineBoundary, &start, &end),
                 exercise + QLatin1Char('\n'));
        QCOMPARE(start, block.position());
        const int top = text->characterRect(block.position()).top();
        if (line > 0)
            QVERIFY2(top - lastTop >= m_txt->fontMetrics().height() - 1, qPrintable(QString::number(top - lastTop)));
        lastTop = top;
    }
    // The last exercise is below the view, not in it.
    const QTextBlock last = m_txt->document()->findBlockByNumber(29);
    // Block numbers start at 0, so 29 is the thirtieth line. Its rectangle must keep its true
    // place below, not be clipped or moved into view.
    QVERIFY(text->characterRect(last.position()).top() >= inView.bottom());
}

void TextAreaTest::undoKeepsTheSheet()
{
    m_shown->child<QPushButton>("cmd30")->click();
    // A second sheet over the first, so that an undo reaching too far would show a different text.
    m_shown->child<QPushButton>("cmd50")->click();
    const QString sheet = m_txt->toPlainText();
    m_txt->setFocus();
    QTest::keyClicks(m_txt, QStringLiteral("19"));
    QVERIFY(m_txt->toPlainText() != sheet);

    // The answer goes; the sheet, and not the one before it, stays.
    QTest::keyClick(m_txt, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_txt->toPlainText(), sheet);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(m_txt, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_txt->toPlainText(), sheet);
    }
    // Redo gives back only the answer.
    QTest::keyClick(m_txt, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // A second redo has nothing left to give back and must not alter the text.
    QTest::keyClick(m_txt, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // With a first line "8 + 5=", the text must now begin "8 + 5=19" and a line break.
    QVERIFY(m_txt->toPlainText().startsWith(sheet.section(QLatin1Char('\n'), 0, 0) + QStringLiteral("19\n")));
    // The check above sees only the first line; exactly two more characters means nothing was
    // added further down.
    QCOMPARE(m_txt->toPlainText().size(), sheet.size() + 2);
}

QTEST_MAIN(TextAreaTest)
#include "text_area_test.moc"
