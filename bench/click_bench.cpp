// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From a limit button's click until the text area holds the sheet and has
// laid it out, beside the floor the toolkit sets: one replacement of the
// area's whole content with a finished sheet, laid out the same way.
#include "bench_report.h"
#include "exercises/operazioni.h"
#include "exercises/random_source.h"
#include "support/memory_target.h"
#include "window/frmtramela.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tramela;

struct Fixture
{
    DefaultRandomSource random{20261218};
    window::frmtramela form{random};
    QPlainTextEdit *txt = nullptr;

    Fixture()
    {
        form.show();
        QApplication::processEvents();
        txt = form.findChild<QPlainTextEdit *>(QStringLiteral("txt"));
    }
};

// Made in main, once the application exists, and gone before it goes.
Fixture *theFixture = nullptr;

Fixture &fixture()
{
    return *theFixture;
}

// Every block laid out, as the view needs it.
void layOut(QPlainTextEdit *txt)
{
    QAbstractTextDocumentLayout *const layout = txt->document()->documentLayout();
    qreal height = 0;
    for (QTextBlock b = txt->document()->begin(); b.isValid(); b = b.next())
        height += layout->blockBoundingRect(b).height();
    benchmark::DoNotOptimize(height);
}

QString finishedSheet(std::int16_t lim)
{
    DefaultRandomSource random(7);
    test::MemoryTarget target;
    operazioni(target, lim, random);
    return QString::fromStdString(std::string(target.text())).remove(QLatin1Char('\r'));
}

void BM_Click(benchmark::State &state)
{
    Fixture &f = fixture();
    auto *const button = f.form.findChild<QPushButton *>(QStringLiteral("cmd%1").arg(state.range(0)));
    for (auto _ : state) {
        button->click();
        layOut(f.txt);
    }
}

// 2 MB of pasted text, in lines.
QString pasted()
{
    QString text;
    for (int i = 0; text.size() < 2 * 1024 * 1024; ++i)
        text += QStringLiteral("Perché è già così? 7 × 8 = 56 %1\n").arg(i);
    return text;
}

// The same click with 2 MB of pasted text in the area.
void BM_ClickAfterPaste(benchmark::State &state)
{
    Fixture &f = fixture();
    auto *const button = f.form.findChild<QPushButton *>(QStringLiteral("cmd%1").arg(state.range(0)));
    const QString text = pasted();
    for (auto _ : state) {
        state.PauseTiming();
        f.txt->setPlainText(text);
        state.ResumeTiming();
        button->click();
        layOut(f.txt);
    }
}

// Its floor: the toolkit's own replacement of the same 2 MB with a
// finished sheet, which empties the document the same way.
void BM_FloorAfterPaste(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString text = pasted();
    const QString sheet = finishedSheet(static_cast<std::int16_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        f.txt->setPlainText(text);
        state.ResumeTiming();
        f.txt->setPlainText(sheet);
        layOut(f.txt);
    }
}

// A megabyte in one line with no spaces, shown in the area; beside it the
// same megabyte in short lines, the toolkit's own cost for that much text.
QString oneLongLine()
{
    return QString(1024 * 1024, QLatin1Char('7'));
}

QString shortLines()
{
    QString text;
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += QStringLiteral("%1 + 7=\n").arg(i % 100);
    text.truncate(1024 * 1024);
    return text;
}

void BM_Shown(benchmark::State &state, const QString &text)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.txt->setPlainText(text);
        f.txt->viewport()->repaint();
        state.PauseTiming();
        f.txt->clear();
        state.ResumeTiming();
    }
}

void BM_LongLineShown(benchmark::State &state)
{
    BM_Shown(state, oneLongLine());
}

void BM_ShortLinesShown(benchmark::State &state)
{
    BM_Shown(state, shortLines());
}

void BM_ClickAfterLongLine(benchmark::State &state)
{
    Fixture &f = fixture();
    auto *const button = f.form.findChild<QPushButton *>(QStringLiteral("cmd100"));
    const QString line = oneLongLine();
    for (auto _ : state) {
        state.PauseTiming();
        f.txt->setPlainText(line);
        f.txt->viewport()->repaint();
        state.ResumeTiming();
        button->click();
        f.txt->viewport()->repaint();
    }
}

void BM_Floor(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString sheet = finishedSheet(static_cast<std::int16_t>(state.range(0)));
    for (auto _ : state) {
        f.txt->setPlainText(sheet);
        layOut(f.txt);
    }
}

BENCHMARK(BM_Click)->Arg(30)->Arg(100);
// Filling the area takes far longer than the click: a fixed count keeps the run short.
BENCHMARK(BM_ClickAfterPaste)->Arg(100)->Iterations(30);
BENCHMARK(BM_FloorAfterPaste)->Arg(100)->Iterations(30);
BENCHMARK(BM_Floor)->Arg(30)->Arg(100);
BENCHMARK(BM_LongLineShown)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortLinesShown)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickAfterLongLine)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto f = std::make_unique<Fixture>();
    theFixture = f.get();
    return bench::runAndReport(
        argc, argv,
        {
            {"click to sheet / one replacement at limit 30", "BM_Click/30", "BM_Floor/30", 1.5},
            {"click to sheet / one replacement at limit 100", "BM_Click/100", "BM_Floor/100", 1.5},
            {"click with 2 MB pasted in the area / the toolkit replacing the same 2 MB with a sheet",
             "BM_ClickAfterPaste/100/iterations:30", "BM_FloorAfterPaste/100/iterations:30", 1.5},
            {"a 1 MB line shown / 1 MB in short lines shown", "BM_LongLineShown/iterations:5",
             "BM_ShortLinesShown/iterations:5", 2.0},
            {"click after a 1 MB line / plain click at limit 100", "BM_ClickAfterLongLine/iterations:5", "BM_Click/100",
             10.0},
        });
}
