// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace tramela::window {

// A push button that Enter and the keypad's Enter press, as Space does, when
// it has the focus: what screen-reader users, and children used to other
// desktops, expect. It never becomes a default button: Enter elsewhere in
// the window presses nothing.
class PushButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // When Enter last went up, in the events' own time: X sends a held key's
    // repeats as a release and a press of one time.
    quint64 m_enterReleased = 0;
};

} // namespace tramela::window
