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
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed)
}

} // namespace tramela::window
