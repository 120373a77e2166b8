// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the window's tests: the news an assistive technology is sent, taken
// from the accessibility events themselves, as the platform's bridge would
// get them, with the toolkit's accessibility on as a screen reader turns
// it on. One at a time; the bridge gets nothing while it lives.

#include <QAccessible>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace tramela::test {

class NewsHeard
{
public:
    NewsHeard()
        : m_wasActive(QAccessible::isActive())
    {
        s_heard = &m_heard;
        m_previous = QAccessible::installUpdateHandler(&NewsHeard::update);
        accessibility()->setActive(true);
    }
    ~NewsHeard()
    {
        QAccessible::installUpdateHandler(m_previous);
        accessibility()->setActive(m_wasActive);
        s_heard = nullptr;
    }
    NewsHeard(const NewsHeard &) = delete;
    NewsHeard &operator=(const NewsHeard &) = delete;

    [[nodiscard]] const QStringList &items() const { return m_heard; }

private:
    static QPlatformAccessibility *accessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void update(QAccessibleEvent *event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            s_heard->append(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
            return;
        }
#endif
        // A notification is told when it is shown, with its name.
        if (event->type() == QAccessible::ObjectShow) {
            if (QAccessibleInterface *const shown = event->accessibleInterface();
                shown != nullptr && shown->role() == QAccessible::Notification)
                s_heard->append(shown->text(QAccessible::Name));
        }
    }

    inline static QStringList *s_heard = nullptr;
    QStringList m_heard;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive;
};

} // namespace tramela::test
