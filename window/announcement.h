// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

namespace tramela::window {

// News for a screen reader: the text area changes without the focus, and a
// screen reader says nothing of a control that has no focus. Qt 6.8 sends
// an announcement, which a screen reader speaks as it comes; before it, a
// notification is shown, which Orca tells as it appears. It takes no room,
// no focus and no clicks, and draws nothing.
class Announcement final : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    // Says news once no newer news has come for a moment: of presses in
    // quick succession only the last is told, and news of a sheet already
    // replaced never is.
    void tell(const QString &news);

    // The news last sent, which the notification is named by.
    [[nodiscard]] const QString &news() const { return m_sent; }

private:
    void send();

    QString m_pending;
    QString m_sent;
    QTimer m_settle;
};

} // namespace tramela::window
