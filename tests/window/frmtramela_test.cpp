// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_source.h"
#include "support/sheet_check.h"
#include "support/shown_form.h"
#include "window/description.h"
#include "window/frmtramela.h"
#include "window/text_area_target.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

using namespace tramela;
using namespace tramela::window;
using test::qs;
using test::sheetIn;
using test::ShownForm;

namespace {

// Runs the event loop until the program ends it, after doing action in it.
// 0: the program ended it; 1: nothing did within the time.
int exitStatusAfter(const std::function<void()> &action)
{
    QTimer::singleShot(0, qApp, action);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}

bool hasColour(const QImage &image, const QRect &area, QColor wanted)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == wanted)
                return true;
        }
    }
    return false;
}

QColor rgb(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsAreWhereTheTablePutsThem();
    void startsEmptyWithFocusOnCmd30();
    void loadCentresAndSeedsOnce();
    void limitButtonGivesItsSheet_data();
    void limitButtonGivesItsSheet();
    void nextSheetReplacesTypedText();
    void tabWalksTheOrderAndLeavesTxt();
    void waysOut_data();
    void waysOut();
    void enterClicksNothing();
    void coloursAreExact();
    void controlsFollowNoResize();
    void clientAreaScalesWithTheScreen();
    void adapterGivesBackCrLf();
    void batchedWritesReachTheDocumentAtOnce();
};

void FormTest::controlsAreWhereTheTablePutsThem()
{
    DefaultRandomSource random(1);
    frmtramela form(random);
    QCOMPARE(form.objectName(), QStringLiteral("frmtramela"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tramela 30 - 100"));
    QCOMPARE(form.size(), QSize(329, 281));
    QVERIFY(!form.windowIcon().isNull());
    for (const Control &c : controls) {
        const auto *widget = form.findChild<QWidget *>(qs(c.name));
        QVERIFY2(widget, c.name.data());
        QCOMPARE(widget->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15));
        // What a screen reader is told.
        QAccessibleInterface *const spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        QVERIFY2(spoken && !spoken->text(QAccessible::Name).isEmpty(), c.name.data());
        if (c.kind == Kind::Button)
            QCOMPARE(spoken->role(), QAccessible::Button);
        if (c.kind == Kind::Button) {
            const auto *button = static_cast<const QPushButton *>(widget);
            QCOMPARE(button->text(), qs(c.caption));
            QCOMPARE(spoken->text(QAccessible::Name), qs(c.caption).remove(QLatin1Char('&')));
            // Every caption fits inside the button's bevel, with the font
            // this machine has.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            QVERIFY2(
                caption.width() <= inside.width() && caption.height() <= inside.height(),
                qPrintable(QStringLiteral("%1: %2 in %3").arg(qs(c.name)).arg(caption.width()).arg(inside.width())));
        }
    }
    QAccessibleInterface *const area =
        QAccessible::queryAccessibleInterface(form.findChild<QPlainTextEdit *>(QStringLiteral("txt")));
    QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Esercizi"));
    QCOMPARE(area->role(), QAccessible::EditableText);
    QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name), QStringLiteral("Tramela 30 - 100"));
}

void FormTest::startsEmptyWithFocusOnCmd30()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    QVERIFY(shown.child<QPlainTextEdit>("txt")->toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), shown.child<QWidget>("cmd30"));
}

void FormTest::loadCentresAndSeedsOnce()
{
    test::ScriptedSource random({});
    frmtramela form(random);
    form.move(3, 4);
    QCOMPARE(random.seeds(), 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(random.seeds(), 1);
    const QRect screen = form.screen()->geometry();
    const QRect frame = form.frameGeometry();
    QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
    form.hide();
    form.show();
    QCOMPARE(random.seeds(), 1);
}

void FormTest::limitButtonGivesItsSheet_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("limit");
    for (const Control &c : controls) {
        if (c.limit != 0)
            QTest::newRow(c.name.data()) << qs(c.name) << int{c.limit};
    }
}

void FormTest::limitButtonGivesItsSheet()
{
    QFETCH(QString, button);
    QFETCH(int, limit);
    // The first pair is the largest first operand and 0: the first line
    // names the limit exactly.
    std::vector<double> draws{std::nextafter(1.0, 0.0), 0.0};
    draws.resize(60, 0.0);
    test::ScriptedSource random(draws);
    ShownForm shown(random);
    auto *const pushButton = shown.form.findChild<QPushButton *>(button);
    QVERIFY(pushButton->text().contains(QString::number(limit)));

    QTest::mouseClick(pushButton, Qt::LeftButton);

    const std::string sheet = sheetIn(shown.child<QPlainTextEdit>("txt"));
    const auto check = test::checkSheet(sheet, limit);
    QVERIFY2(check.ok(), check.error.c_str());
    QVERIFY(sheet.starts_with(std::to_string(limit - 1) + " + 0=\r\n"));
    QCOMPARE(random.remaining(), std::size_t{0});
}

void FormTest::nextSheetReplacesTypedText()
{
    DefaultRandomSource random(5);
    ShownForm shown(random);
    auto *const txt = shown.child<QPlainTextEdit>("txt");
    QTest::keyClicks(txt, QStringLiteral("scrivo qui"));
    QCOMPARE(txt->toPlainText(), QStringLiteral("scrivo qui"));

    for (const char *button : {"cmd50", "cmd50", "cmd90"}) {
        QTest::mouseClick(shown.child<QPushButton>(button), Qt::LeftButton);
        const int limit = QString::fromLatin1(button).mid(3).toInt();
        const auto check = test::checkSheet(sheetIn(txt), limit);
        QVERIFY2(check.ok(), check.error.c_str());
        QVERIFY(!txt->toPlainText().contains(QStringLiteral("scrivo")));
        txt->moveCursor(QTextCursor::End);
        QTest::keyClicks(txt, QStringLiteral("scrivo ancora"));
    }
}

void FormTest::tabWalksTheOrderAndLeavesTxt()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    const QStringList order{QStringLiteral("cmd40"),  QStringLiteral("cmd50"),   QStringLiteral("cmd60"),
                            QStringLiteral("cmd70"),  QStringLiteral("cmd80"),   QStringLiteral("cmd90"),
                            QStringLiteral("cmd100"), QStringLiteral("cmdesci"), QStringLiteral("txt"),
                            QStringLiteral("cmd30")};
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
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
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    const int status = exitStatusAfter([&] {
        if (key == 0)
            QTest::mouseClick(static_cast<QPushButton *>(target), Qt::LeftButton);
        else if (key == -1)
            shown.form.close();
        else
            QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(status, 0);
}

void FormTest::enterClicksNothing()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    QTest::keyClick(shown.child<QWidget>("cmd30"), Qt::Key_Return);
    QTest::keyClick(shown.child<QWidget>("cmd30"), Qt::Key_Enter);
    QVERIFY(shown.child<QPlainTextEdit>("txt")->toPlainText().isEmpty());
    // Space is the key that presses the button in focus.
    QTest::keyClick(shown.child<QWidget>("cmd30"), Qt::Key_Space);
    QVERIFY(test::checkSheet(sheetIn(shown.child<QPlainTextEdit>("txt")), 30).ok());
}

void FormTest::coloursAreExact()
{
    DefaultRandomSource random(2);
    ShownForm shown(random);
    QTest::mouseClick(shown.child<QPushButton>("cmd100"), Qt::LeftButton);
    const QImage image = shown.form.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    auto at = [&](const QWidget *w, QPoint p) {
        return image.pixelColor((QPointF(w->mapTo(&shown.form, p)) * dpr).toPoint());
    };

    QCOMPARE(image.pixelColor(1, 1), rgb(formBackground));
    for (const Control &c : controls) {
        if (c.kind != Kind::Button)
            continue;
        // Inside the bevel, in a corner where no caption is drawn.
        const auto *button = shown.child<QWidget>(c.name);
        QCOMPARE(at(button, QPoint(4, 4)), rgb(buttonFace));
        QCOMPARE(at(button, QPoint(button->width() - 5, button->height() - 5)), rgb(buttonFace));
    }

    const auto *txt = shown.child<QPlainTextEdit>("txt");
    const QWidget *viewport = txt->viewport();
    QCOMPARE(at(viewport, QPoint(viewport->width() - 2, 1)), rgb(textAreaBackground));
    const QRect textArea(viewport->mapTo(&shown.form, QPoint(0, 0)) * int(dpr), viewport->size() * dpr);
    QVERIFY(hasColour(image, textArea, rgb(textAreaText)));

    const auto *label = shown.child<QLabel>("Label1");
    const QRect labelArea(label->geometry().topLeft() * int(dpr), label->size() * dpr);
    QCOMPARE(at(label, QPoint(1, 1)), rgb(formBackground)); // transparent
    QVERIFY(hasColour(image, labelArea, rgb(labelText)));
}

void FormTest::controlsFollowNoResize()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    const QRect before = shown.child<QWidget>("cmd100")->geometry();
    shown.form.resize(600, 500);
    QCOMPARE(shown.child<QWidget>("cmd100")->geometry(), before);
    QCOMPARE(shown.child<QWidget>("txt")->geometry(), QRect(104, 48, 121, 169));
}

void FormTest::clientAreaScalesWithTheScreen()
{
    DefaultRandomSource random(1);
    ShownForm shown(random);
    const double scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(shown.form.devicePixelRatioF(), scale);
    const QImage image = shown.form.grab().toImage();
    // Exact where the scaled size is whole; otherwise within the rounding.
    QVERIFY2(std::abs(image.width() - 329 * scale) <= 0.5 && std::abs(image.height() - 281 * scale) <= 0.5,
             qPrintable(QStringLiteral("%1 x %2 at %3").arg(image.width()).arg(image.height()).arg(scale)));
}

void FormTest::adapterGivesBackCrLf()
{
    QPlainTextEdit edit;
    TextAreaTarget target(&edit);
    QCOMPARE(target.text(), std::string_view{});

    target.setText("1 + 2=\r\n");
    target.setText("1 + 2=\r\n3 - 1=\r\n");
    QCOMPARE(edit.toPlainText(), QStringLiteral("1 + 2=\n3 - 1=\n"));
    QCOMPARE(target.text(), std::string_view{"1 + 2=\r\n3 - 1=\r\n"});

    // What the user types is seen on the next read.
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(QStringLiteral("è 7"));
    QCOMPARE(target.text(), std::string_view{"1 + 2=\r\n3 - 1=\r\n\xc3\xa8 7"});
    target.setText("0 x 0=\r\n");
    QCOMPARE(edit.toPlainText(), QStringLiteral("0 x 0=\n"));
    QCOMPARE(target.text(), std::string_view{"0 x 0=\r\n"});

    // A bare line feed comes back as the widget has it, CR LF.
    target.setText("a\nb");
    QCOMPARE(target.text(), std::string_view{"a\r\nb"});
    target.setText({});
    QVERIFY(edit.toPlainText().isEmpty());
}

void FormTest::batchedWritesReachTheDocumentAtOnce()
{
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("scritto a mano"));
    TextAreaTarget target(&edit);
    int announced = 0;
    connect(edit.document(), &QTextDocument::contentsChanged, &edit, [&announced] { ++announced; });
    {
        const TextAreaTarget::Batch batch(target);
        target.setText({});
        QVERIFY(edit.toPlainText().isEmpty());
        announced = 0;
        target.setText("1 + 2=\r\n");
        QCOMPARE(edit.toPlainText(), QStringLiteral("1 + 2=\n"));
        target.setText("1 + 2=\r\n3 - 1=\r\n");
        QCOMPARE(edit.toPlainText(), QStringLiteral("1 + 2=\n3 - 1=\n"));
        QCOMPARE(target.text(), std::string_view{"1 + 2=\r\n3 - 1=\r\n"});
    }
    QCOMPARE(announced, 1); // the added lines, announced together
    QCOMPARE(target.text(), std::string_view{"1 + 2=\r\n3 - 1=\r\n"});
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(QStringLiteral("4"));
    QCOMPARE(target.text(), std::string_view{"1 + 2=\r\n3 - 1=\r\n4"});
}

QTEST_MAIN(FormTest)
#include "frmtramela_test.moc"
