// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/random_source.h"
#include "window/frame_extents.h"
#include "window/text_area_target.h"

#include <QWidget>

class QLabel;
class TextArea;
namespace tramela::window {
class Announcement;
class PushButton;
} // namespace tramela::window
class QStyle;

// The program's only window: eight limit buttons that fill the text area
// with a fresh sheet, and a way out.
class frmtramela final : public QWidget
{
    Q_OBJECT

public:
    explicit frmtramela(tramela::RandomSource &random = tramela::processRandom(), QWidget *parent = nullptr);

    // Writes a fresh sheet for lim into txt, and leaves the caret after the
    // first exercise's "=", with the top of the sheet in view.
    void operazioni(const qint16 &lim);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    // Puts the outer frame, the window with the given margins around it, in
    // the middle of the screen.
    void centre(QMargins frame);
    void frameKnown(QMargins margins);
    void placed();

    tramela::RandomSource &m_random;
    QStyle *const m_style;

    QLabel *const Label1;
    TextArea *const txt;
    tramela::window::PushButton *const cmd30;
    tramela::window::PushButton *const cmd40;
    tramela::window::PushButton *const cmd50;
    tramela::window::PushButton *const cmd60;
    tramela::window::PushButton *const cmd70;
    tramela::window::PushButton *const cmd80;
    tramela::window::PushButton *const cmd90;
    tramela::window::PushButton *const cmd100;
    tramela::window::PushButton *const cmdesci;
    QLabel *const Image1;
    tramela::window::Announcement *const m_news;

    tramela::window::TextAreaTarget m_txt;
    bool m_loaded = false;
    // A window manager makes its frame known around the time the window is
    // first shown, in whatever order with its first Expose; the window is
    // placed once both have come, and stays where it is after that.
    tramela::window::FrameExtents m_frame;
    bool m_frameKnown = false;
    bool m_exposed = false;
};
