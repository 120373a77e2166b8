// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/faces.h"

#include "window/description.h"

#include <QFontDatabase>
#include <QStringList>

namespace tramela::window {
namespace {

// The first face of the list that is there is named alone: asked for a
// missing one, the toolkit searches the system's fallbacks for it, which was
// the largest part of start-up beyond what a bare window costs. Where none
// is there, the whole list goes, and the toolkit chooses.
QStringList installedOf(const QStringList &installed, const QStringList &faces)
{
    for (const QString &face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            return {face};
    }
    return faces;
}

} // namespace

Faces installedFaces()
{
    const QStringList installed = QFontDatabase::families();
    Faces faces;
    faces.body.setFamilies(installedOf(
        installed, {QString::fromUtf8(bodyFont), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}));
    faces.body.setStyleHint(QFont::SansSerif);
    faces.body.setPointSizeF(bodyPoints);
    faces.body.setWeight(QFont::Normal);

    faces.title.setFamilies(installedOf(installed, {QString::fromUtf8(titleFont), QStringLiteral("Comic Neue")}));
    faces.title.setStyleHint(QFont::Fantasy);
    faces.title.setPointSizeF(titlePoints);
    faces.title.setItalic(true);
    faces.title.setWeight(QFont::Normal);
    return faces;
}

} // namespace tramela::window
