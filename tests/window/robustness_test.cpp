// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A child at the keyboard and mouse, hours of sheets, and huge pastes: the
// window keeps working and its sheets stay right.
#include "support/sheet_check.h"
#include "support/shown_form.h"
#include "window/frmtramela.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

#include <random>

using namespace tramela;

namespace {

// Text of about the given size, in lines of accented Italian.
QString pasteOf(qsizetype bytes)
{
    const QString line = QStringLiteral("Perché è già così? Più però, né sì né no: 7 × 8 = 56 %1\n");
    QString text;
    text.reserve(bytes);
    for (int i = 0; text.size() < bytes; ++i)
        text += line.arg(i);
    text.truncate(bytes);
    return text;
}

} // namespace

class RobustnessTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void monkey();
    void largePasteStillGivesThirtyLines();
    void heapStaysFlatOverTenThousandSheets();

private:
    std::unique_ptr<DefaultRandomSource> m_random;
    std::unique_ptr<test::ShownForm> m_shown;
    window::frmtramela *m_form = nullptr;
    QPlainTextEdit *m_txt = nullptr;
};

void RobustnessTest::init()
{
    m_shown.reset(); // one form at a time, gone before its source
    m_random = std::make_unique<DefaultRandomSource>(42);
    m_shown = std::make_unique<test::ShownForm>(*m_random);
    m_form = &m_shown->form;
    m_txt = m_shown->child<QPlainTextEdit>("txt");
}

void RobustnessTest::monkey()
{
    std::mt19937 dice(20261218);
    auto roll = [&dice](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
    auto *const exit = m_form->findChild<QPushButton *>(QStringLiteral("cmdesci"));
    // What a child can click: whatever takes room in the window.
    QList<QWidget *> children = m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget *w) { return w->size().isEmpty(); });
    const QString accents = QStringLiteral("àèéìòùÀÈÉÌÒÙ€°«»");

    constexpr int events = 4000;
    int pastes = 0;
    qsizetype largest = 0;
    for (int i = 0; i < events; ++i) {
        QWidget *const focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_form;
        switch (roll(12)) {
        case 0:
        case 1: { // a click on a control, anywhere on it
            QWidget *const w = children[roll(int(children.size()))];
            if (w == exit)
                break;
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(roll(w->width()), roll(w->height())));
            break;
        }
        case 2: { // a click anywhere in the window, between controls too
            const QPoint p(roll(m_form->width()), roll(m_form->height()));
            if (exit->geometry().contains(p))
                break;
            QWidget *const at = m_form->childAt(p) ? m_form->childAt(p) : m_form;
            QTest::mouseClick(at, Qt::LeftButton, {}, at->mapFrom(m_form, p));
            break;
        }
        case 3: {
            const QPoint p(roll(m_txt->width()), roll(m_txt->height()));
            QTest::mouseDClick(m_txt->viewport(), Qt::LeftButton, {}, p);
            break;
        }
        case 4: {
            static const Qt::Key keys[] = {Qt::Key_Tab,       Qt::Key_Backtab,  Qt::Key_Return, Qt::Key_Delete,
                                           Qt::Key_Backspace, Qt::Key_Up,       Qt::Key_Down,   Qt::Key_End,
                                           Qt::Key_Home,      Qt::Key_PageDown, Qt::Key_Left,   Qt::Key_Right};
            const Qt::Key key = keys[roll(std::size(keys))];
            // Return presses the button in focus: not the way out
            if (focus != exit || key != Qt::Key_Return)
                QTest::keyClick(focus, key);
            break;
        }
        case 5:
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            break;
        case 6: // Space presses the button in focus: not the way out
            if (focus != exit)
                QTest::keyClick(focus, Qt::Key_Space);
            break;
        case 7:
        case 8: {
            const QChar c = roll(2) == 1 ? accents[roll(int(accents.size()))] : QChar(u'a' + roll(26));
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
            break;
        }
        case 9: { // a paste, now and then a very large one
            if (roll(8) != 0)
                break;
            const qsizetype size = pastes % 8 == 7 ? 2 * 1024 * 1024 : roll(64 * 1024);
            QGuiApplication::clipboard()->setText(pasteOf(size));
            m_txt->setFocus();
            QTest::keyClick(m_txt, Qt::Key_V, Qt::ControlModifier);
            ++pastes;
            largest = std::max(largest, size);
            break;
        }
        case 10:
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
            break;
        default:
            QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("cmd%1").arg(30 + 10 * roll(8))),
                              Qt::LeftButton);
            break;
        }
        if (i % 200 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY(m_form->isVisible());
    qInfo("monkey: %d events, %d pastes, largest %lld bytes", events, pastes, static_cast<long long>(largest));

    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("cmd70")), Qt::LeftButton);
    const auto check = test::checkSheet(test::sheetIn(m_txt), 70);
    QVERIFY2(check.ok(), check.error.c_str());
}

void RobustnessTest::largePasteStillGivesThirtyLines()
{
    QGuiApplication::clipboard()->setText(pasteOf(2 * 1024 * 1024));
    m_txt->setFocus();
    QTest::keyClick(m_txt, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(m_txt->document()->characterCount() > 2 * 1000 * 1000);

    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("cmd100")), Qt::LeftButton);
    const auto check = test::checkSheet(test::sheetIn(m_txt), 100);
    QVERIFY2(check.ok(), check.error.c_str());
}

void RobustnessTest::heapStaysFlatOverTenThousandSheets()
{
    if (mallinfo2().uordblks == 0)
        QSKIP("this allocator does not report the heap in use (a sanitizer's, say)");
    auto *const button = m_form->findChild<QPushButton *>(QStringLiteral("cmd100"));
    // Each click is followed by what the event loop would do next; large
    // blocks are counted too, wherever the allocator put them.
    // The last sheet before each reading is the same one, so that the
    // reading does not depend on how long its lines happen to be.
    auto heapAfter = [&](int sheets) {
        for (int i = 0; i < sheets; ++i) {
            if (i == sheets - 1)
                m_random->seed(7);
            button->click();
            QCoreApplication::processEvents();
        }
        malloc_trim(0);
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const std::size_t after100 = heapAfter(100);
    const std::size_t after10000 = heapAfter(9900);
    qInfo("heap in use: %zu bytes after 100 sheets, %zu after 10000", after100, after10000);
    // The toolkit's own caches settle over the first few thousand sheets
    // (a few KiB) and wobble by some hundred bytes between readings; a sheet
    // that kept even the smallest block (16 bytes) would add 158,400.
    const std::size_t lessThanAByteASheet = 9900;
    QVERIFY2(after10000 < after100 + lessThanAByteASheet,
             qPrintable(QStringLiteral("%1 > %2 + %3").arg(after10000).arg(after100).arg(lessThanAByteASheet)));
    QVERIFY(test::checkSheet(test::sheetIn(m_txt), 100).ok());
}

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
