// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/news_heard.h"
#include "support/scripted_source.h"
#include "support/sheet_check.h"
#include "support/shown_form.h"
#include "window/accessibility.h"
#include "window/announcement.h"
#include "window/frmtramela.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace tramela;
using test::qs;
using test::sheetIn;
using test::ShownForm;

namespace {

// Runs the event loop until the program ends it, after doing action in it.
// 0: the program ended it; 1: nothing did within the time.
int exitStatusAfter(const std::function<void()> &action)
{
    // Queued rather than called at once: quitting has an effect only when the event loop is
    // already running.
    QTimer::singleShot(0, qApp, action);
    // Turns a way out that does nothing into status 1 instead of a test that hangs.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}

bool hasColour(const QImage &image, const QRect &area, QColor wanted)
{
    // bottom() and right() are the last row and column inside a QRect, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // One pixel of exactly this colour is enough, because smoothed text mixes its colour
            // with the background at the edges.
            if (image.pixelColor(x, y) == wanted)
                return true;
        }
    }
    return false;
}

// The window as designed, written out from its design table: the window
// is built from a table of its own, and a wrong entry there must not pass.
struct Designed
{
    // The object name, by which findChild gets the control out of the form.
    const char *name;
    // A class name for QObject::inherits, so a control of a derived class passes too.
    const char *kind;
    // Written as set on the control, with & before the mnemonic letter; an empty caption on a
    // label is not compared.
    const char *caption;
    int left, top, width, height; // twips, 15 to a pixel at 96 dpi
    int tabIndex;                 // -1: takes no focus
};

// clang-format off
const Designed designed[] = {
//   name       kind              caption               left   top  width height tab
    {"Label1",  "QLabel",         "TRAMELA OPERAZIONI",  240,  120, 4455,  375,  -1},
    {"txt",     "QPlainTextEdit", "",                   1560,  720, 1815, 2535,   9},
    {"cmd30",   "QPushButton",    "Entro il 30",         240,  840, 1095,  495,   0},
    {"cmd40",   "QPushButton",    "Entro il 40",         240, 1440, 1095,  495,   1},
    {"cmd50",   "QPushButton",    "Entro il 50",         240, 2040, 1095,  495,   2},
    {"cmd60",   "QPushButton",    "Entro il 60",         240, 2640, 1095,  495,   3},
    {"cmd70",   "QPushButton",    "Entro il 70",        3600,  840, 1095,  495,   4},
    {"cmd80",   "QPushButton",    "Entro l'80",         3600, 1440, 1095,  495,   5},
    {"cmd90",   "QPushButton",    "Entro il 90",        3600, 2040, 1095,  495,   6},
    {"cmd100",  "QPushButton",    "Entro il 100",       3600, 2640, 1095,  495,   7},
    {"cmdesci", "QPushButton",    "&Esci",              1560, 3480, 1815,  495,   8},
    {"Image1",  "QLabel",         "",                    120, 3960, 1230,  165,  -1},
};
// clang-format on
// The form itself, in twips: 4935 x 4215.
const QSize designedSize(4935 / 15, 4215 / 15);

// These colours are compared with pixels of the grabbed window, exactly and without a tolerance.
const QColor windowColour(255, 192, 255);
const QColor labelTextColour(0, 0, 192);
const QColor textAreaColour(192, 255, 255);
const QColor textAreaTextColour(0, 0, 192);
const QColor buttonFaceColour(255, 255, 128);

QRect pixelsOf(const Designed &d)
{
    // The entries of the table are multiples of 15, so nothing is lost in the division: cmd30 at
    // 240, 840 with 1095 x 495 twips becomes 16, 56 with 73 x 33 pixels.
    return {d.left / 15, d.top / 15, d.width / 15, d.height / 15};
}

} // namespace

// Qt Test runs the private slots as tests, and one whose name ends in _data supplies the rows for
// the slot it is named after. Each test builds its own form and random source, so none relies on
// what another left behind.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formIsAsDesigned();
    void controlIsAsDesigned_data();
    void controlIsAsDesigned();
    void fontsAreTheDesignedOnes_data();
    void fontsAreTheDesignedOnes();
    void startsEmptyWithFocusOnCmd30();
    void loadCentresAndSeedsOnce();
    void buttonGivesItsSheet_data();
    void buttonGivesItsSheet();
    void nextSheetReplacesTypedText();
    void tabWalksTheOrderAndLeavesTxt();
    void waysOut_data();
    void waysOut();
    void enterInTxtPressesNothing();
    void heldKeyIsOnePress_data();
    void heldKeyIsOnePress();
    void newSheetIsToldOnce();
    void mashingTellsOnlyTheLastSheet();
    void coloursAreExact();
    void buttonFaceIsExact_data();
    void buttonFaceIsExact();
    void controlsFollowNoResize_data();
    void controlsFollowNoResize();
    void maximisingLeavesItAsItIs();
    void clientAreaScalesWithTheScreen();
};

void FormTest::initTestCase()
{
    // Qt Test calls this once before the other tests, so the forms they build all come after the
    // accessibility is installed.
    window::installAccessibility();
}

void FormTest::formIsAsDesigned()
{
    DefaultRandomSource random(1);
    // The form is never shown here: title, size, icon and accessible names must be right as soon
    // as it is constructed.
    window::frmtramela form(random);
    QCOMPARE(form.objectName(), QStringLiteral("frmtramela"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tramela 30 - 100"));
    QCOMPARE(form.size(), designedSize);
    QVERIFY(!form.windowIcon().isNull());
    QAccessibleInterface *const area =
        QAccessible::queryAccessibleInterface(form.findChild<QPlainTextEdit *>(QStringLiteral("txt")));
    QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Esercizi"));
    QCOMPARE(area->role(), QAccessible::EditableText);
    // The form is a window to a screen reader, named by its title.
    QAccessibleInterface *const window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tramela 30 - 100"));
    // The twelve controls, and the notification that tells a new sheet.
    QCOMPARE(window->childCount(), 13);
    // A count of 13 would also fit some other extra child, so the notifications are counted by
    // role as well.
    int notifications = 0;
    for (int i = 0; i < window->childCount(); ++i)
        notifications += window->child(i)->role() == QAccessible::Notification ? 1 : 0;
    QCOMPARE(notifications, 1);
}

void FormTest::controlIsAsDesigned_data()
{
    QTest::addColumn<int>("row");
    // Only the index travels through the test data; the row itself is looked up in the table
    // again, and its name labels the result.
    for (std::size_t i = 0; i < std::size(designed); ++i)
        QTest::newRow(designed[i].name) << static_cast<int>(i);
}

void FormTest::controlIsAsDesigned()
{
    QFETCH(int, row);
    const Designed &d = designed[row];
    DefaultRandomSource random(1);
    window::frmtramela form(random);
    const auto *widget = form.findChild<QWidget *>(QString::fromLatin1(d.name));
    // On failure this returns from the test, so the pointer can be used from here on.
    QVERIFY2(widget, d.name);
    QVERIFY2(widget->inherits(d.kind), d.name);
    QCOMPARE(widget->geometry(), pixelsOf(d));
    // Compares two yes-or-no answers: the controls with tab index -1 must refuse the focus and all
    // others must accept it in some way.
    QCOMPARE(widget->focusPolicy() == Qt::NoFocus, d.tabIndex < 0);
    // What a screen reader is told.
    QAccessibleInterface *const spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    // Holds for every row, including Image1: a control with no caption still needs a name to be
    // spoken.
    QVERIFY2(spoken && !spoken->text(QAccessible::Name).isEmpty(), d.name);
    // Image1 is a label with an empty caption, so its text is left out of the comparison.
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && *d.caption != 0)
        QCOMPARE(label->text(), QString::fromUtf8(d.caption));
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QCOMPARE(spoken->role(), QAccessible::Button);
        QCOMPARE(button->text(), QString::fromUtf8(d.caption));
        // The & marks the mnemonic and is not part of the spoken name: "&Esci" is read as "Esci".
        QCOMPARE(spoken->text(QAccessible::Name), QString::fromUtf8(d.caption).remove(QLatin1Char('&')));
        QVERIFY(!button->isDefault() && !button->autoDefault());
        // Every caption fits inside the button's bevel, with the font
        // this machine has.
        QStyleOptionButton option;
        // Takes over the button's state, rectangle and font metrics but not its text, which is why
        // that is set separately.
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // With this flag the & is treated as a mark and does not widen the measured caption.
        const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        QVERIFY2(caption.width() <= inside.width() && caption.height() <= inside.height(),
                 qPrintable(QStringLiteral("%1: %2 in %3")
                                .arg(QString::fromLatin1(d.name))
                                .arg(caption.width())
                                .arg(inside.width())));
    }
}

void FormTest::fontsAreTheDesignedOnes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("italic");
    // At 96 dpi 14.25 points are 19 pixels and the 9.75 of the other controls are 13, so the
    // fractions stand for whole pixel heights.
    QTest::newRow("Label1") << QStringLiteral("Label1") << QStringLiteral("Comic Sans MS") << 14.25 << true;
    QTest::newRow("txt") << QStringLiteral("txt") << QStringLiteral("MS Sans Serif") << 9.75 << false;
    for (const char *button : {"cmd30", "cmd40", "cmd50", "cmd60", "cmd70", "cmd80", "cmd90", "cmd100", "cmdesci"})
        QTest::newRow(button) << QString::fromLatin1(button) << QStringLiteral("MS Sans Serif") << 9.75 << false;
}

void FormTest::fontsAreTheDesignedOnes()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, italic);
    DefaultRandomSource random(1);
    window::frmtramela form(random);
    const QFont font = form.findChild<QWidget *>(control)->font();
    // The designed face where this machine has it; where it does not, a
    // face that it has stands in.
    QVERIFY(!font.families().isEmpty());
    // What is installed decides which check applies; size, slant and weight below must hold in
    // both cases.
    if (QFontDatabase::hasFamily(family)) {
        QCOMPARE(font.families().first(), family);
    } else {
        QVERIFY2(QFontDatabase::hasFamily(font.families().first()), qPrintable(font.families().first()));
        // QFontInfo tells which face was really matched, so a further silent substitution would
        // show up here.
        QCOMPARE(QFontInfo(font).family(), font.families().first());
    }
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.weight(), QFont::Normal);
}

void FormTest::startsEmptyWithFocusOnCmd30()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    QVERIFY(shown.child<QPlainTextEdit>("txt")->toPlainText().isEmpty());
    // A focus widget exists only while a window of the program is active; ShownForm waits for that
    // before the test goes on.
    QCOMPARE(QApplication::focusWidget(), shown.child<QWidget>("cmd30"));
}

void FormTest::loadCentresAndSeedsOnce()
{
    // With an empty script any draw throws, so loading the form may seed the source but must not
    // take a number from it.
    test::ScriptedSource random({});
    window::frmtramela form(random);
    // Puts the form near the corner first, so that ending up in the centre must be the work of
    // showing it.
    form.move(3, 4);
    // Constructing and moving the form must not seed; only the first show does.
    QCOMPARE(random.seeds(), 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(random.seeds(), 1);
    const QRect screen = form.screen()->geometry();
    const QRect frame = form.frameGeometry();
    // One pixel of slack, because the centre of a rectangle with an even width or height falls
    // between two pixels and is rounded.
    QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
    // A second show of the same form must not seed again.
    form.hide();
    form.show();
    QCOMPARE(random.seeds(), 1);
}

void FormTest::buttonGivesItsSheet_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("way");
    // Eight limits in four ways give 32 rows, each with a form of its own.
    for (const int limit : {30, 40, 50, 60, 70, 80, 90, 100}) {
        for (const char *way : {"click", "Space", "Return", "keypad Enter"})
            QTest::addRow("cmd%d by %s", limit, way)
                << QStringLiteral("cmd%1").arg(limit) << limit << QString::fromLatin1(way);
    }
}

void FormTest::buttonGivesItsSheet()
{
    QFETCH(QString, button);
    QFETCH(int, limit);
    QFETCH(QString, way);
    // The first pair is the largest first operand and 0: the first line
    // names the limit exactly.
    std::vector<double> draws{std::nextafter(1.0, 0.0), 0.0};
    // Filled up to 60 draws, two for each of the 30 lines. The zeros are kept in every section, so
    // no pair is dropped and the script comes out even.
    draws.resize(60, 0.0);
    test::ScriptedSource random(draws);
    ShownForm shown(random);
    auto *const pushButton = shown.form.findChild<QPushButton *>(button);
    // Ties the button's name to its caption: the limit in cmd30 must be the number a user reads on
    // it.
    QVERIFY(pushButton->text().contains(QString::number(limit)));

    if (way == QLatin1String("click")) {
        QTest::mouseClick(pushButton, Qt::LeftButton);
    } else {
        pushButton->setFocus();
        const bool keypad = way == QLatin1String("keypad Enter");
        const Qt::Key key = way == QLatin1String("Space") ? Qt::Key_Space : keypad ? Qt::Key_Enter : Qt::Key_Return;
        // Qt reports the keypad's Enter as a key of its own with the keypad modifier, so it needs
        // a case apart from Return.
        QTest::keyClick(pushButton, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // Pressing by key must leave the focus where it was, so that the same key can ask for the
        // next sheet.
        QCOMPARE(QApplication::focusWidget(), pushButton);
    }

    const std::string sheet = sheetIn(shown.child<QPlainTextEdit>("txt"));
    const auto check = test::checkSheet(sheet, limit);
    QVERIFY2(check.ok(), check.error.c_str());
    // For limit 30 the first line has to be "29 + 0=", which a button wired to another limit would
    // not give.
    QVERIFY(sheet.starts_with(std::to_string(limit - 1) + " + 0=\r\n"));
    // The one press used the whole script; a second sheet from the same press would have run past
    // its end and thrown.
    QCOMPARE(random.remaining(), std::size_t{0});
    // Still no default button: Enter is the focused button's alone.
    for (const QPushButton *b : shown.form.findChildren<QPushButton *>())
        QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
}

void FormTest::nextSheetReplacesTypedText()
{
    DefaultRandomSource random(5);
    ShownForm shown(random);
    auto *const txt = shown.child<QPlainTextEdit>("txt");
    QTest::keyClicks(txt, QStringLiteral("scrivo qui"));
    QCOMPARE(txt->toPlainText(), QStringLiteral("scrivo qui"));

    // The same button comes twice in a row, so replacing is tested with the limit unchanged as
    // well as with a new one.
    for (const char *button : {"cmd50", "cmd50", "cmd90"}) {
        QTest::mouseClick(shown.child<QPushButton>(button), Qt::LeftButton);
        // Drops the three letters of "cmd", so "cmd90" gives 90.
        const int limit = QString::fromLatin1(button).mid(3).toInt();
        const auto check = test::checkSheet(sheetIn(txt), limit);
        QVERIFY2(check.ok(), check.error.c_str());
        // The word is in both the first typed text and the one added after each sheet, so a
        // leftover of either is found.
        QVERIFY(!txt->toPlainText().contains(QStringLiteral("scrivo")));
        // Moves the cursor behind the last line, so that the typed words follow the sheet and
        // would be left over if a new one did not clear it.
        txt->moveCursor(QTextCursor::End);
        QTest::keyClicks(txt, QStringLiteral("scrivo ancora"));
    }
}

void FormTest::tabWalksTheOrderAndLeavesTxt()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    // From cmd30, Tab walks the design's tab order and comes back round.
    std::vector<const Designed *> stops;
    // Labels and the image have tab index -1 and are left out, which leaves ten stops.
    for (const Designed &d : designed) {
        if (d.tabIndex >= 0)
            stops.push_back(&d);
    }
    // The table is not in tab order: txt is its second row but the last stop.
    std::sort(stops.begin(), stops.end(), [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
    QStringList order;
    // Starts at the stop after cmd30 and wraps: with ten stops the indices run 1 to 9 and then 10
    // % 10 = 0, which is cmd30 again.
    for (std::size_t i = 1; i <= stops.size(); ++i)
        order << QString::fromLatin1(stops[i % stops.size()]->name);
    for (const QString &next : order) {
        // Sent to whichever widget has the focus by now, so one wrong step shows at once in the
        // comparison below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Tab pressed in txt must move the focus on and leave no tab character in the text.
    QVERIFY(!shown.child<QPlainTextEdit>("txt")->toPlainText().contains(QLatin1Char('\t')));
}

void FormTest::waysOut_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key"); // 0: click cmdesci; -1: close the window
    QTest::addColumn<int>("modifiers");
    QTest::newRow("cmdesci clicked") << QStringLiteral("cmdesci") << 0 << 0;
    QTest::newRow("Escape in txt") << QStringLiteral("txt") << int{Qt::Key_Escape} << 0;
    QTest::newRow("Escape on cmd70") << QStringLiteral("cmd70") << int{Qt::Key_Escape} << 0;
    QTest::newRow("Alt+E") << QStringLiteral("cmd30") << int{Qt::Key_E} << int{Qt::AltModifier};
    QTest::newRow("Alt+E in txt") << QStringLiteral("txt") << int{Qt::Key_E} << int{Qt::AltModifier};
    QTest::newRow("window closed") << QStringLiteral("cmd30") << -1 << 0;
}

void FormTest::waysOut()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    DefaultRandomSource random(1);
    ShownForm shown(random);
    auto *const target = shown.form.findChild<QWidget *>(focus);
    // The focus is set first because Escape and Alt+E have to work from wherever the user is, the
    // text area included.
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    // Each way out ends the program, which can be seen only in a running event loop. The lambda
    // may capture by reference, as the call returns only after the loop has ended.
    const int status = exitStatusAfter([&] {
        // Only the cmdesci row has key 0, so the cast to a button holds.
        if (key == 0)
            QTest::mouseClick(static_cast<QPushButton *>(target), Qt::LeftButton);
        else if (key == -1)
            shown.form.close();
        else
            QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(status, 0);
}

void FormTest::enterInTxtPressesNothing()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    auto *const txt = shown.child<QPlainTextEdit>("txt");
    txt->setFocus();
    QTest::keyClicks(txt, QStringLiteral("12"));
    QTest::keyClick(txt, Qt::Key_Return);
    QTest::keyClick(txt, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(txt, QStringLiteral("7"));
    // Both Enter keys must have added a line break and nothing else; had one pressed a button, a
    // sheet would stand here instead of the typed digits.
    QCOMPARE(txt->toPlainText(), QStringLiteral("12\n\n7"));
}

void FormTest::heldKeyIsOnePress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("markedRepeats");
    // Unmarked: as X sends a held key to a program that asks for detectable
    // auto-repeat, press after press and one release.
    QTest::newRow("Return, presses and one release") << int{Qt::Key_Return} << false;
    // Enter on the keypad has unmarked repeats only in this table; Return and Space are tried with
    // both kinds.
    QTest::newRow("keypad Enter, presses and one release") << int{Qt::Key_Enter} << false;
    QTest::newRow("Space, presses and one release") << int{Qt::Key_Space} << false;
    QTest::newRow("Return, repeats marked by the toolkit") << int{Qt::Key_Return} << true;
    QTest::newRow("Space, repeats marked by the toolkit") << int{Qt::Key_Space} << true;
}

void FormTest::heldKeyIsOnePress()
{
    QFETCH(int, key);
    QFETCH(bool, markedRepeats);
    DefaultRandomSource random(1);
    ShownForm shown(random);
    auto *const button = shown.child<QPushButton>("cmd50");
    button->setFocus();
    const QSignalSpy clicks(button, &QPushButton::clicked);
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const auto send = [&](QEvent::Type type, bool repeat) {
        // Space carries its character as the text of the event, as a real key press does; the
        // Enter keys are sent without any. The last argument sets the auto-repeat mark.
        QKeyEvent event(type, key, keypad, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
        // sendEvent returns after the button has handled the event, so the clicks can be counted
        // without waiting.
        QCoreApplication::sendEvent(button, &event);
    };

    // Held for three seconds, repeated every 40 ms after half a second.
    send(QEvent::KeyPress, false);
    // The click must come with the press itself, for Space too, which a plain Qt button answers
    // only on release.
    QCOMPARE(clicks.size(), 1);
    // Three seconds less the first half leave 2500 ms, and at 40 ms each that is 62 whole repeats.
    for (int repeat = 0; repeat < 62; ++repeat) {
        // The toolkit marks both halves of a repeat, so a marked release comes before each marked
        // press; unmarked repeats have no release in between.
        if (markedRepeats)
            send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, markedRepeats);
    }
    send(QEvent::KeyRelease, false);
    // Neither the 62 repeats nor the final release may add a click.
    QCOMPARE(clicks.size(), 1);
    // Pressed again: a press of its own.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    QCOMPARE(clicks.size(), 2);
    // Held while the focus goes and comes back: its release went elsewhere,
    // and the next press is a press.
    send(QEvent::KeyPress, false);
    // Taking the focus away stands for the lost release: no release event is sent for the press
    // before it.
    shown.child<QWidget>("cmd60")->setFocus();
    button->setFocus();
    send(QEvent::KeyPress, false);
    // Two clicks from before, one for the press before the focus moved and one for the press after
    // it came back.
    QCOMPARE(clicks.size(), 4);
}

namespace {

// The news a child should hear for a sheet, in words: "Nuova scheda 7 più
// 14" for a sheet whose first line is "7 + 14=".
QString newsFor(const QPlainTextEdit *txt)
{
    // The first block of the document is its first line, and a sheet opens with an addition.
    const QString first = txt->document()->firstBlock().text();
    const QRegularExpressionMatch addition = QRegularExpression(QStringLiteral("^(\\d+) \\+ (\\d+)=$")).match(first);
    // The text returned here can match no news, so the comparison fails and shows the line that
    // was found.
    if (!addition.hasMatch())
        return QStringLiteral("(no addition first: '%1')").arg(first);
    // Both numbers go in with one call of arg, so neither is searched for place marks: "7 + 14="
    // gives "Nuova scheda 7 più 14".
    return QStringLiteral("Nuova scheda %1 più %2").arg(addition.captured(1), addition.captured(2));
}

} // namespace

void FormTest::newSheetIsToldOnce()
{
    DefaultRandomSource random(4);
    ShownForm shown(random);
    auto *const txt = shown.child<QPlainTextEdit>("txt");
    // The notification is found by its object name, as a child of the form.
    auto *const news = shown.form.findChild<window::Announcement *>(QStringLiteral("notizia"));
    QVERIFY(news);
    QCOMPARE(QAccessible::queryAccessibleInterface(news)->role(), QAccessible::Notification);
    // What reaches a screen reader, and how, Orca itself hears in the test
    // of the real program; here, the events, their words and how often.
    const test::NewsHeard heard;

    QTest::keyClick(shown.child<QWidget>("cmd30"), Qt::Key_Space);
    // Retries while the event loop runs, since the news may come some time after the key press.
    // Comparing the whole list also rules out a second item.
    QTRY_COMPARE(heard.items(), QStringList{newsFor(txt)});
    // Moving about tells nothing more; the next sheet is told again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Gives news caused by moving the focus time to arrive; counting at once could miss it.
    QTest::qWait(400);
    QCOMPARE(heard.items().size(), 1);
    QTest::mouseClick(shown.child<QPushButton>("cmd100"), Qt::LeftButton);
    QTRY_COMPARE(heard.items().size(), 2);
    // txt holds the second sheet by now, so the expected words are built from its first line.
    QCOMPARE(heard.items().last(), newsFor(txt));
    // Nothing a sighted child sees, nor a stop for Tab.
    QVERIFY(news->size().isEmpty());
    QCOMPARE(news->focusPolicy(), Qt::NoFocus);
}

void FormTest::mashingTellsOnlyTheLastSheet()
{
    DefaultRandomSource random(5);
    ShownForm shown(random);
    auto *const txt = shown.child<QPlainTextEdit>("txt");
    auto *const button = shown.child<QPushButton>("cmd70");
    // Made after the form is shown, so that events from showing it are not in the list.
    const test::NewsHeard heard;

    // Twenty presses, ten a second.
    QString earlier;
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(button, Qt::Key_Space);
        // Press 18, counted from 0, is the last but one; its news is kept for the comparison at
        // the end.
        if (press == 18)
            earlier = newsFor(txt);
        // Runs the event loop between the presses, so news that did not wait for the next press
        // would get out and be heard.
        QTest::qWait(100);
    }
    // The list must hold one item, the news of the sheet now in txt; news of any earlier sheet
    // would make it longer.
    QTRY_COMPARE(heard.items(), QStringList{newsFor(txt)});
    // Shows that the last two sheets have different news; with equal words the check above could
    // not tell which of them was heard.
    QVERIFY(earlier != newsFor(txt));
}

void FormTest::coloursAreExact()
{
    DefaultRandomSource random(2);
    ShownForm shown(random);
    // The text area has to hold text, or its text colour could not be found in the image.
    QTest::mouseClick(shown.child<QPushButton>("cmd100"), Qt::LeftButton);
    const QImage image = shown.form.grab().toImage();
    // The grabbed image is in device pixels while widgets measure in logical ones, so positions
    // are multiplied by this ratio.
    const qreal dpr = image.devicePixelRatio();
    auto at = [&](const QWidget *w, QPoint p) {
        // Goes from the widget's own coordinates to the form's, then to the pixel of the image.
        return image.pixelColor((QPointF(w->mapTo(&shown.form, p)) * dpr).toPoint());
    };

    // A corner of the form that no control covers.
    QCOMPARE(image.pixelColor(1, 1), windowColour);
    QCOMPARE(shown.form.findChildren<QPushButton *>().size(), 9);

    const auto *txt = shown.child<QPlainTextEdit>("txt");
    const QWidget *viewport = txt->viewport();
    // Near the top right corner of the text area, clear of the short lines that begin at its left.
    QCOMPARE(at(viewport, QPoint(viewport->width() - 2, 1)), textAreaColour);
    const QRect textArea(viewport->mapTo(&shown.form, QPoint(0, 0)) * int(dpr), viewport->size() * dpr);
    QVERIFY(hasColour(image, textArea, textAreaTextColour));

    const auto *label = shown.child<QLabel>("Label1");
    const QRect labelArea(label->geometry().topLeft() * int(dpr), label->size() * dpr);
    // The label paints no background, so the window's colour must show through where there are no
    // letters.
    QCOMPARE(at(label, QPoint(1, 1)), windowColour); // transparent
    QVERIFY(hasColour(image, labelArea, labelTextColour));
}

void FormTest::buttonFaceIsExact_data()
{
    QTest::addColumn<QString>("button");
    for (const char *button : {"cmd30", "cmd40", "cmd50", "cmd60", "cmd70", "cmd80", "cmd90", "cmd100", "cmdesci"})
        QTest::newRow(button) << QString::fromLatin1(button);
}

void FormTest::buttonFaceIsExact()
{
    QFETCH(QString, button);
    DefaultRandomSource random(2);
    ShownForm shown(random);
    QTest::mouseClick(shown.child<QPushButton>("cmd100"), Qt::LeftButton);
    const QImage image = shown.form.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const auto *const face = shown.form.findChild<QPushButton *>(button);
    QVERIFY(face);
    auto at = [&](QPoint p) { return image.pixelColor((QPointF(face->mapTo(&shown.form, p)) * dpr).toPoint()); };
    // Inside the bevel, in a corner where no caption is drawn.
    QCOMPARE(at(QPoint(4, 4)), buttonFaceColour);
    // Mirrors the corner above: in a button 73 wide, 73 - 5 = 68 is four pixels in from the last
    // column, 72.
    QCOMPARE(at(QPoint(face->width() - 5, face->height() - 5)), buttonFaceColour);
}

void FormTest::controlsFollowNoResize_data()
{
    QTest::addColumn<QSize>("forced");
    QTest::addColumn<int>("row");
    // One size larger and one smaller than the design's 329 x 281, so that controls that stretch,
    // shrink or move would each be noticed.
    for (const QSize forced : {QSize(600, 500), QSize(200, 150)}) {
        for (std::size_t i = 0; i < std::size(designed); ++i)
            QTest::addRow("%s at %dx%d", designed[i].name, forced.width(), forced.height())
                << forced << static_cast<int>(i);
    }
}

void FormTest::controlsFollowNoResize()
{
    QFETCH(QSize, forced);
    QFETCH(int, row);
    DefaultRandomSource random(1);
    ShownForm shown(random);
    // One size, offered to the window manager as the only one.
    QCOMPARE(shown.form.minimumSize(), designedSize);
    // Minimum and maximum being equal is what leaves a window manager no other size to choose.
    QCOMPARE(shown.form.maximumSize(), designedSize);
    // A window manager that sizes windows itself (a tiling one) may still
    // force another: every control stays where the design puts it.
    shown.form.setMinimumSize(0, 0);
    // Both limits have to be lifted before the resize, as a widget's size is held within them.
    shown.form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    shown.form.resize(forced);
    // The window system may answer a resize later, so the size is awaited before the control is
    // measured.
    QTRY_COMPARE(shown.form.size(), forced);
    const Designed &d = designed[row];
    QCOMPARE(shown.form.findChild<QWidget *>(QString::fromLatin1(d.name))->geometry(), pixelsOf(d));
}

void FormTest::maximisingLeavesItAsItIs()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    // Taken once the form is shown and active, so it holds the position that loading gave it.
    const QRect before = shown.form.geometry();
    // As the toolkit's own title bar on Wayland does for its maximise button.
    QWindow *const window = shown.form.windowHandle();
    // The exclusive or flips only the maximised bit and keeps the other states, as a button that
    // toggles does.
    window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
    // The state may be set for a moment and then taken back, so the test waits for it to clear and
    // only then looks at the form.
    QTRY_VERIFY(!window->windowStates().testFlag(Qt::WindowMaximized));
    QVERIFY(!shown.form.isMaximized());
    QTRY_COMPARE(shown.form.geometry(), before);
}

void FormTest::clientAreaScalesWithTheScreen()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    // The tests can be run at several scales through this variable; without it the scale is taken
    // to be 1.
    const double scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(shown.form.devicePixelRatioF(), scale);
    // Grabbed in device pixels: at 1.5 the width of 329 comes to 493.5, so an image 493 or 494
    // wide is within the half pixel allowed.
    const QImage image = shown.form.grab().toImage();
    // Exact where the scaled size is whole; otherwise within the rounding.
    QVERIFY2(std::abs(image.width() - designedSize.width() * scale) <= 0.5
                 && std::abs(image.height() - designedSize.height() * scale) <= 0.5,
             qPrintable(QStringLiteral("%1 x %2 at %3").arg(image.width()).arg(image.height()).arg(scale)));
}

// Supplies main with a QApplication, which widgets need before they can be made. The generated
// .moc is included after it because the class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(FormTest)
#include "frmtramela_test.moc"
