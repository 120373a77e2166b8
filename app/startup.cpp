// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "display.h"
#include "messages.h"
#include "platform_start.h"
#include "scale.h"
#include "window/description.h"

#include <QScreen>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tramela::app {

namespace {

using scale::Source;

std::string environment(const char *name)
{
    return qEnvironmentVariable(name).toStdString();
}

// Where the user named the platform, and what they named; empty where the
// program is to choose.
struct Asked
{
    std::string where, platforms;
};

Asked platformAsked(const Arguments &arguments)
{
    if (const auto platform = arguments.option("-platform"))
        return {"-platform", *platform};
    if (std::string platforms = environment("QT_QPA_PLATFORM"); !platforms.empty())
        return {"QT_QPA_PLATFORM", platforms};
    return {};
}

// The user's choice, else the session's, from the first display that
// answers.
void chooseDisplay(Arguments &arguments, const Asked &asked)
{
    const std::string platforms = asked.where.empty() ? platform::platformsForSession() : asked.platforms;
    if (platforms.empty())
        fail(display::noDisplayLine());
    const std::optional<std::string> xDisplay = arguments.option("-display");
    const display::Choice choice =
        display::choose(platforms, [&xDisplay](display::Kind kind) { return platform::ask(kind, xDisplay); });
    if (choice.platforms.empty())
        fail(choice.silentPlatform.empty() ? display::noDisplayLine()
                                           : display::silentLine(display::kindOf(choice.silentPlatform)));
    if (const auto missing = platform::missingPlugin(choice.platforms))
        fail(platform::missingPluginLine(*missing, asked.where));
    if (!choice.silentPlatform.empty())
        say(display::passedOverLine(display::kindOf(choice.silentPlatform), choice.platforms));
    if (asked.where == "-platform")
        arguments.setOption("-platform", choice.platforms);
    else if (choice.platforms != environment("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platforms));
}

constexpr std::array<std::pair<Source, const char *>, 3> scaleVariables{{
    {Source::ScaleFactor, "QT_SCALE_FACTOR"},
    {Source::ScreenScaleFactors, "QT_SCREEN_SCALE_FACTORS"},
    {Source::FontDpi, "QT_FONT_DPI"},
}};

// What can be told of a value alone, before the toolkit reads it.
void setAsideUnusableValues()
{
    for (const auto &[source, variable] : scaleVariables) {
        const std::string value = environment(variable);
        if (value.empty())
            continue;
        if (const auto fault = scale::faultOf(source, value)) {
            say(scale::lineFor(source, value, *fault));
            qunsetenv(variable);
        }
    }
    // The X server's, where it was asked and the user set no override.
    if (const auto dpi = platform::desktopDpi(); dpi && qEnvironmentVariableIsEmpty("QT_FONT_DPI")) {
        if (const auto fault = scale::faultOf(Source::XftDpi, *dpi)) {
            say(scale::lineFor(Source::XftDpi, *dpi, *fault));
            qputenv("QT_FONT_DPI", "96");
        }
    }
}

std::optional<scale::Fault> faultOnScreens()
{
    std::vector<scale::Screen> screens;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const double ratio = screen->devicePixelRatio();
        screens.push_back({screen->geometry().width() * ratio, screen->geometry().height() * ratio, ratio,
                           screen->logicalDotsPerInch()});
    }
    using window::pixels;
    return scale::faultOn(screens, pixels(window::formWidth), pixels(window::formHeight));
}

} // namespace

Startup::Startup(int argc, char *argv[])
    : m_arguments(argc, argv)
{
    platform::prepareProcess();
    const Asked asked = platformAsked(m_arguments);
    chooseDisplay(m_arguments, asked);
    setAsideUnusableValues();
    StartMessages messages(asked.where);
    const platform::EarlyWork early;
    startToolkit();
    settleScale();
    platform::keysHeldAsHeld();
}

Startup::~Startup() = default;

void Startup::startToolkit()
{
    m_application.reset();
    m_arguments.renew();
    m_application = std::make_unique<QApplication>(m_arguments.count(), m_arguments.values());
}

// Whether the window fits and can be read is known only once the toolkit
// has the screens, and the toolkit reads the scale once, as it starts: it
// starts again with one source set aside at a time, then all of them. It
// reads its override of the dots per inch only the first time: a factor
// that comes from them is divided out through QT_SCALE_FACTOR instead.
void Startup::settleScale()
{
    const std::optional<scale::Fault> fault = faultOnScreens();
    if (!fault)
        return;
    std::map<Source, std::string> set;
    for (const auto &[source, variable] : scaleVariables) {
        if (std::string value = environment(variable); !value.empty())
            set[source] = value;
    }
    if (const auto dpi = platform::desktopDpi(); dpi && !set.contains(Source::FontDpi))
        set[Source::XftDpi] = *dpi;
    std::vector<Source> sources;
    for (const auto &[source, value] : set) {
        const bool enlarges = scale::number(value).value_or(0) > 96;
        if ((source != Source::FontDpi && source != Source::XftDpi) || enlarges)
            sources.push_back(source);
    }
    const std::vector<std::vector<Source>> tries = scale::triesFor(sources);
    for (std::size_t i = 0; i < tries.size(); ++i) {
        const std::vector<Source> &aside = tries[i];
        auto isAside = [&aside](Source source) { return std::find(aside.begin(), aside.end(), source) != aside.end(); };
        double global = set.contains(Source::ScaleFactor) && !isAside(Source::ScaleFactor)
            ? scale::number(set[Source::ScaleFactor]).value_or(1)
            : 1;
        bool divided = false;
        for (const Source source : {Source::FontDpi, Source::XftDpi}) {
            if (isAside(source)) {
                global *= 96 / scale::number(set[source]).value_or(96);
                divided = true;
            }
        }
        if (divided)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(global, 'g', 17));
        else if (isAside(Source::ScaleFactor))
            qunsetenv("QT_SCALE_FACTOR");
        else if (set.contains(Source::ScaleFactor))
            qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(set[Source::ScaleFactor]));
        if (isAside(Source::ScreenScaleFactors))
            qunsetenv("QT_SCREEN_SCALE_FACTORS");
        else if (set.contains(Source::ScreenScaleFactors))
            qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray::fromStdString(set[Source::ScreenScaleFactors]));
        startToolkit();
        if (!faultOnScreens() || i + 1 == tries.size()) {
            for (const Source source : aside)
                say(scale::lineFor(source, set[source], *fault));
            return;
        }
    }
}

} // namespace tramela::app
