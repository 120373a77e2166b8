// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include <QAccessible>

#include <chrono>

namespace tramela::window {

namespace {

// Longer than the gap between the presses of a child mashing a key (some
// ten a second) and shorter than a screen reader's echo of that key, which
// the news follows.
constexpr std::chrono::milliseconds settle{250};

} // namespace

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("notizia"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    m_settle.setSingleShot(true);
    m_settle.setInterval(settle);
    connect(&m_settle, &QTimer::timeout, this, &Announcement::send);
}

void Announcement::tell(const QString &news)
{
    m_pending = news;
    m_settle.start();
}

void Announcement::send()
{
    m_sent = m_pending;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(parentWidget(), m_sent);
    QAccessible::updateAccessibility(&announcement);
#else
    // A notification is told when it is shown. Its name is read from the
    // news, not set: setting it would send a change of name as well, one
    // more event for every screen reader to ask about.
    hide();
    show();
#endif
}

} // namespace tramela::window
