// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/random_source.h"
#include "window/placement.h"
#include "window/text_area_target.h"

#include <QWidget>

class QLabel;

namespace tramela::window {

class Announcement;
class PushButton;
class TextArea;

// The program's only window: eight limit buttons that fill the text area
// with a fresh sheet, and a way out.
class frmtramela final : public QWidget
{
    Q_OBJECT

public:
    explicit frmtramela(RandomSource &random = processRandom(), QWidget *parent = nullptr);

    // Writes a fresh sheet for lim into txt, and leaves the caret after the
    // first exercise's "=", with the top of the sheet in view.
    void operazioni(const qint16 &lim);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Once, before the window is first shown: centre it, seed the draws.
    void load();

    RandomSource &m_random;

    QLabel *const Label1;
    TextArea *const txt;
    PushButton *const cmd30;
    PushButton *const cmd40;
    PushButton *const cmd50;
    PushButton *const cmd60;
    PushButton *const cmd70;
    PushButton *const cmd80;
    PushButton *const cmd90;
    PushButton *const cmd100;
    PushButton *const cmdesci;
    QLabel *const Image1;
    Announcement *const m_news;

    TextAreaTarget m_txt;
    Placement m_placement;
    bool m_loaded = false;
};

} // namespace tramela::window
