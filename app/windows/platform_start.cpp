// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has one display, its own, and nothing to choose or wait for:
// whatever of a Linux session reaches the program (Wine passes DISPLAY and
// the X server's settings on) is not its.

#include "platform_start.h"

#include <windows.h>

#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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
// qt.conf says, and wherever QT_PLUGIN_PATH adds.
std::vector<std::filesystem::path> pluginFolders()
{
    std::vector<std::filesystem::path> folders;
    std::wstring program(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()))) == program.size())
        program.resize(program.size() * 2);
    program.resize(length);
    if (!program.empty())
        folders.push_back(std::filesystem::path(program).parent_path());
    const std::string added = qEnvironmentVariable("QT_PLUGIN_PATH").toStdString();
    for (std::size_t at = 0; at <= added.size();) {
        const std::size_t end = std::min(added.find(';', at), added.size());
        if (end > at)
            folders.push_back(std::filesystem::u8path(added.substr(at, end - at)));
        at = end + 1;
    }
    return folders;
}

} // namespace

std::optional<std::string> missingPlugin(const std::string &platforms)
{
    const std::vector<std::filesystem::path> folders = pluginFolders();
    std::optional<std::string> first;
    for (std::size_t at = 0; at <= platforms.size();) {
        const std::size_t end = std::min(platforms.find(';', at), platforms.size());
        // A platform's options follow its name (windows:darkmode=1).
        const std::string entry = platforms.substr(at, end - at);
        const std::string name = entry.substr(0, entry.find(':'));
        at = end + 1;
        if (name.empty())
            continue;
        std::error_code error;
        for (const auto &folder : folders) {
            if (std::filesystem::is_regular_file(folder / "platforms" / ("q" + name + ".dll"), error))
                return std::nullopt;
        }
        if (!first)
            first = name;
    }
    return first;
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

std::optional<std::string> desktopDpi()
{
    return std::nullopt;
}

} // namespace tramela::app::platform
