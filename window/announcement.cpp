// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include <QAccessibleWidget>

namespace tramela::window {

namespace {

QAccessibleInterface *accessibleAnnouncement(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        if (auto *const announcement = qobject_cast<Announcement *>(object))
            return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleAnnouncement), true);
    Q_UNUSED(accessible)
    setObjectName(QStringLiteral("notizia"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::tell(const QString &news)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(parentWidget(), news);
    QAccessible::updateAccessibility(&announcement);
#else
    // A notification is told when it is shown.
    hide();
    setAccessibleName(news);
    show();
#endif
    emit told(news);
}

} // namespace tramela::window
