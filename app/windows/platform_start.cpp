// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has one display, its own, and nothing to choose or wait for:
// whatever of a Linux session reaches the program (Wine passes DISPLAY and
// the X server's settings on) is not its.

#include "platform_start.h"

#include <windows.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <string>

namespace tramela::app::platform {

void prepareProcess()
{
}

std::string platformsForSession()
{
    return "windows";
}

display::Answer ask(display::Kind, const std::optional<std::string> &)
{
    return display::Answer::Answered;
}

struct EarlyWork::Work
{
};

EarlyWork::EarlyWork() = default;

EarlyWork::~EarlyWork() = default;

namespace {

// Where the toolkit looks for its plugins: beside the program, as its
// qt.conf says, and wherever QT_PLUGIN_PATH adds. Asked before the
// toolkit exists, which would otherwise tell its own folder.
QStringList pluginFolders()
{
    std::wstring program(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()))) == program.size())
        program.resize(program.size() * 2);
    program.resize(length);
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(u';', Qt::SkipEmptyParts);
    if (!program.empty())
        folders.prepend(QFileInfo(QString::fromStdWString(program)).path());
    return folders;
}

} // namespace

std::optional<std::string> missingPlugin(const std::string &platforms)
{
    const QStringList folders = pluginFolders();
    const QStringList entries = QString::fromStdString(platforms).split(u';', Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        // A platform's options follow its name (windows:darkmode=1).
        const QString name = entry.section(u':', 0, 0);
        for (const QString &folder : folders) {
            if (QFileInfo::exists(folder + QStringLiteral("/platforms/q") + name + QStringLiteral(".dll")))
                return std::nullopt;
        }
    }
    if (entries.isEmpty())
        return std::nullopt;
    return entries.front().section(u':', 0, 0).toStdString();
}

std::string missingPluginLine(const std::string &plugin, const std::string &askedIn)
{
    return display::missingWindowsPluginLine(plugin, askedIn);
}

// Started from the Start menu the program has no standard error at all;
// started from a terminal, or with its output sent to a file, it has one.
void tellFailure(const std::string &line)
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE)
        return;
    const int length = MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), text.data(), length);
    MessageBoxW(nullptr, text.c_str(), L"tramela", MB_OK | MB_ICONERROR);
}

// Windows tells a held key as presses and one release already.
void keysHeldAsHeld()
{
}

std::optional<std::string> desktopDpi()
{
    return std::nullopt;
}

} // namespace tramela::app::platform
