// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text area as a target for sheets: CR LF in and out, what the user
// typed seen on the next read, and a batch's lines in the document at once
// and announced together.
#include "window/text_area_target.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

using tramela::window::TextAreaTarget;

class TextAreaTargetTest : public QObject
{
    Q_OBJECT

private slots:
    void givesBackCrLf();
    void batchedWritesReachTheDocumentAtOnce();
};

void TextAreaTargetTest::givesBackCrLf()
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

void TextAreaTargetTest::batchedWritesReachTheDocumentAtOnce()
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

QTEST_MAIN(TextAreaTargetTest)
#include "text_area_target_test.moc"
