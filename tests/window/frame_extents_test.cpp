// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the four numbers of _NET_FRAME_EXTENTS come to, as window managers
// write them at scale 1 and 2, and as any other program may write them.
#include "window/frame_extents.h"

#include <QTest>

#include <optional>

using tramela::window::FrameExtents;

namespace {

using Written = std::array<std::uint32_t, 4>; // left, right, top, bottom
using Tree = std::optional<QMargins>;         // left, top, right, bottom
using Frame = std::optional<QMarginsF>;       // left, top, right, bottom

constexpr std::uint32_t most = 0xFFFFFFFF;

} // namespace

Q_DECLARE_METATYPE(Written)
Q_DECLARE_METATYPE(Tree)
Q_DECLARE_METATYPE(Frame)

class FrameExtentsTest : public QObject
{
    Q_OBJECT

private slots:
    void margins_data()
    {
        QTest::addColumn<Written>("written");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<Tree>("tree");
        QTest::addColumn<Frame>("frame");

        // The screen and the window in the X server's pixels.
        const QSize screen(1280, 1024);
        const QSize window(329, 281);
        const QSize twice(658, 562);
        const QSize half(494, 422);
        QTest::newRow("openbox") << Written{1, 1, 20, 1} << screen << window << 1.0 << Tree{}
                                 << Frame(QMarginsF(1, 20, 1, 1));
        QTest::newRow("no frame at all") << Written{0, 0, 0, 0} << screen << window << 1.0 << Tree{}
                                         << Frame(QMarginsF(0, 0, 0, 0));
        // GNOME at scale 2: the X server's pixels, each half of the window's;
        // mutter's frame window has an invisible border of one pixel.
        QTest::newRow("mutter at 2") << Written{0, 0, 37, 0} << screen << twice << 2.0 << Tree(QMargins(1, 38, 1, 1))
                                     << Frame(QMarginsF(0, 18.5, 0, 0));
        // mutter 48 at 2: the same, its frame window's shadows left out.
        QTest::newRow("mutter 48 at 2") << Written{0, 0, 41, 0} << screen << twice << 2.0 << Tree(QMargins(0, 41, 0, 0))
                                        << Frame(QMarginsF(0, 20.5, 0, 0));
        QTest::newRow("at 2, the frame window not yet known")
            << Written{0, 0, 74, 0} << screen << twice << 2.0 << Tree{} << Frame(QMarginsF(0, 37, 0, 0));
        // KWin where X11 programs scale themselves: a title bar of 74 of the
        // X server's pixels, written as 37 of KWin's own.
        QTest::newRow("KWin scaling X11 programs at 2") << Written{0, 0, 37, 0} << screen << twice << 2.0
                                                        << Tree(QMargins(0, 74, 0, 0)) << Frame(QMarginsF(0, 37, 0, 0));
        QTest::newRow("KWin scaling X11 programs at 1.5")
            << Written{0, 0, 37, 0} << screen << half << 1.5 << Tree(QMargins(0, 56, 0, 0))
            << Frame(QMarginsF(0, 37, 0, 0));
        QTest::newRow("openbox at 1.5") << Written{1, 1, 20, 1} << screen << half << 1.5 << Tree(QMargins(1, 20, 1, 1))
                                        << Frame(QMarginsF(1 / 1.5, 20 / 1.5, 1 / 1.5, 1 / 1.5));

        // A frame that, with the window in it, would not fit the screen is
        // none, however small its numbers' sum.
        QTest::newRow("a title bar taller than the screen")
            << Written{0, 0, 5000, 0} << screen << window << 1.0 << Tree{} << Frame{};
        QTest::newRow("as tall as the screen")
            << Written{0, 0, 1000, 24} << screen << window << 1.0 << Tree{} << Frame{};
        QTest::newRow("the window pushed off right and bottom")
            << Written{1279, 0, 1023, 0} << screen << window << 1.0 << Tree{} << Frame{};
        QTest::newRow("the window pushed off left and top")
            << Written{0, 1279, 0, 1023} << screen << window << 1.0 << Tree{} << Frame{};
        QTest::newRow("frame and window just as wide as the screen")
            << Written{476, 475, 0, 0} << screen << window << 1.0 << Tree{} << Frame(QMarginsF(476, 0, 475, 0));
        QTest::newRow("one pixel too wide") << Written{476, 476, 0, 0} << screen << window << 1.0 << Tree{} << Frame{};
        QTest::newRow("frame and window just as tall as the screen")
            << Written{0, 0, 700, 43} << screen << window << 1.0 << Tree{} << Frame(QMarginsF(0, 700, 0, 43));
        QTest::newRow("one pixel too tall") << Written{0, 0, 700, 44} << screen << window << 1.0 << Tree{} << Frame{};
        // At 2 the frame is twice its numbers in the X server's pixels.
        QTest::newRow("at 2, one pixel too wide")
            << Written{312, 311, 0, 0} << screen << twice << 2.0 << Tree{} << Frame{};
        QTest::newRow("KWin's pixels at 2, too wide only as the X server's")
            << Written{156, 156, 0, 0} << screen << twice << 2.0 << Tree(QMargins(312, 0, 312, 0)) << Frame{};
        QTest::newRow("the largest numbers")
            << Written{most, most, most, most} << screen << window << 1.0 << Tree{} << Frame{};
        // In 32 bits the sum would come round to nothing.
        QTest::newRow("a sum past 32 bits") << Written{most, 1, 0, 0} << screen << window << 1.0 << Tree{} << Frame{};
        QTest::newRow("the largest numbers at 2, with a frame window")
            << Written{most, most, most, most} << screen << twice << 2.0 << Tree(QMargins(0, 74, 0, 0)) << Frame{};

        // A window larger than its screen: a frame that leaves half the
        // screen is read, for the title bar to be kept on the screen.
        QTest::newRow("a screen smaller than the window")
            << Written{4, 4, 20, 4} << QSize(200, 150) << window << 1.0 << Tree{} << Frame(QMarginsF(4, 20, 4, 4));
        QTest::newRow("at 2, a screen smaller than the window")
            << Written{0, 0, 37, 0} << QSize(640, 480) << twice << 2.0 << Tree(QMargins(1, 38, 1, 1))
            << Frame(QMarginsF(0, 18.5, 0, 0));
        QTest::newRow("a screen smaller than the window, a frame of more than half")
            << Written{0, 0, 76, 0} << QSize(200, 150) << window << 1.0 << Tree{} << Frame{};
    }

    void margins()
    {
        QFETCH(Written, written);
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(qreal, ratio);
        QFETCH(Tree, tree);
        QFETCH(Frame, frame);
        FrameExtents::Reading reading;
        reading.written = written;
        reading.screen = screen;
        reading.window = window;
        reading.ratio = ratio;
        reading.tree = tree;
        QCOMPARE(FrameExtents::margins(reading), frame);
    }
};

QTEST_MAIN(FrameExtentsTest)
#include "frame_extents_test.moc"
