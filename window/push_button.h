// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace tramela::window {

// A push button that Enter and the keypad's Enter press, as Space does, when
// it has the focus: what screen-reader users, and children used to other
// desktops, expect. Each presses it as it goes down, once however long it
// is held. It never becomes a default button: Enter elsewhere in the window
// presses nothing.
class PushButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The key that pressed the button and has not gone up since, or 0.
    int m_keyDown = 0;
};

} // namespace tramela::window
