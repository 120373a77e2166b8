// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "window/announcement.h"
#include "window/frmtramela.h"
#include "window/text_area.h"
#include "window/text_area_accessible.h"

#include <QAccessibleWidget>

namespace tramela::window {

namespace {

// The news as a notification, named by what it tells.
class AnnouncementAccessible final : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(Announcement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcement *>(widget())->news();
        return QAccessibleWidget::text(t);
    }
};

bool is(const QString &className, const QMetaObject &type)
{
    return className == QLatin1String(type.className());
}

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto *const widget = static_cast<QWidget *>(object);
    // A screen reader meets the form as an application's main window, a
    // frame named by its title; a plain top-level widget would be a mere
    // client area.
    if (is(className, frmtramela::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (is(className, TextArea::staticMetaObject))
        return new TextAreaAccessible(static_cast<TextArea *>(widget));
    if (is(className, Announcement::staticMetaObject))
        return new AnnouncementAccessible(static_cast<Announcement *>(widget));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed)
}

} // namespace tramela::window
