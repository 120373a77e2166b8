// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/random_source.h"
#include "window/description.h"
#include "window/placement.h"
#include "window/text_area_target.h"

#include <QWidget>

#include <array>
#include <cstddef>

namespace tramela::window {

class Announcement;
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

    // The control of the design's row, as the kind of widget it is made.
    template<class T>
    [[nodiscard]] T *part(std::size_t row) const
    {
        return static_cast<T *>(m_controls[row]);
    }

    RandomSource &m_random;
    // The window's controls, made from the design table, in its order.
    const std::array<QWidget *, controls.size()> m_controls;
    TextArea *const txt;
    Announcement *const m_news;

    TextAreaTarget m_txt;
    Placement m_placement;
    bool m_loaded = false;
};

} // namespace tramela::window
