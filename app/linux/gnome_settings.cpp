// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Apart from the toolkit's headers, whose "signals" macro GIO's headers
// use as a name.
#include "gnome_settings.h"

#include <gio/gio.h>

namespace tramela::app::platform {

namespace {

// GIO's own warnings (a GSETTINGS_BACKEND naming no backend, a broken
// settings file) are English and about GNOME, not this program: the
// setting's default stands, unsaid.
void unsaid(const gchar *, GLogLevelFlags, const gchar *, gpointer)
{
}

} // namespace

bool mutterCentresNewWindows()
{
    GSettingsSchemaSource *const source = g_settings_schema_source_get_default();
    GSettingsSchema *const schema =
        source != nullptr ? g_settings_schema_source_lookup(source, "org.gnome.mutter", TRUE) : nullptr;
    if (schema == nullptr)
        return false;
    bool centres = false;
    if (g_settings_schema_has_key(schema, "center-new-windows") != FALSE) {
        const guint handler =
            g_log_set_handler("GLib-GIO", static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK), unsaid, nullptr);
        GSettings *const settings = g_settings_new_full(schema, nullptr, nullptr);
        centres = g_settings_get_boolean(settings, "center-new-windows") != FALSE;
        g_object_unref(settings);
        g_log_remove_handler("GLib-GIO", handler);
    }
    g_settings_schema_unref(schema);
    return centres;
}

} // namespace tramela::app::platform
