// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Launches the program and the bare window in turn on an X server, each
// until its window is mapped, and reads its resident memory then.
// usage: startup_bench PROGRAM BARE [RUNS]   (DISPLAY must name a server)
#include "bench_report.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Launch
{
    double milliseconds;
    long residentKiB;
};

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

Launch launch(Display *display, const char *program)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True); // drop what earlier runs left

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.override_redirect == False)
            break;
    }
    const auto mapped = std::chrono::steady_clock::now();
    const Launch result{std::chrono::duration<double, std::milli>(mapped - start).count(), residentKiB(pid)};
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM BARE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 41;
    Display *const display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no X server\n");
        return 1;
    }
    // One launch each to warm the caches, then the two in pairs, each pair
    // in the other order from the last. A pair shares the machine's mood
    // of the moment, so the figure is the median of the pairs' ratios.
    launch(display, argv[1]);
    launch(display, argv[2]);
    std::vector<double> programTime, bareTime, programMemory, bareMemory, timeRatio, memoryRatio;
    for (int i = 0; i < runs; ++i) {
        Launch p{};
        Launch b{};
        if (i % 2 == 0) {
            p = launch(display, argv[1]);
            b = launch(display, argv[2]);
        } else {
            b = launch(display, argv[2]);
            p = launch(display, argv[1]);
        }
        programTime.push_back(p.milliseconds);
        bareTime.push_back(b.milliseconds);
        programMemory.push_back(static_cast<double>(p.residentKiB));
        bareMemory.push_back(static_cast<double>(b.residentKiB));
        timeRatio.push_back(p.milliseconds / b.milliseconds);
        memoryRatio.push_back(static_cast<double>(p.residentKiB) / static_cast<double>(b.residentKiB));
    }
    XCloseDisplay(display);

    const double t = median(timeRatio);
    const double m = median(memoryRatio);
    std::printf("start-up, median of %d runs each: tramela %.1f ms, %.0f KiB; bare window %.1f ms, %.0f KiB\n", runs,
                median(programTime), median(programMemory), median(bareTime), median(bareMemory));
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    constexpr double timeGoal = 1.05;
    constexpr double memoryGoal = 1.10;
    const std::string load = tramela::bench::underLoad();
    std::printf("start-up: time to mapped window / bare window: %.2f (goal: at most %.2f) %s%s\n", t, timeGoal,
                t <= timeGoal ? "met" : "NOT MET", load.c_str());
    std::printf("start-up: resident memory / bare window: %.2f (goal: at most %.2f) %s%s\n", m, memoryGoal,
                m <= memoryGoal ? "met" : "NOT MET", load.c_str());
    return 0;
}
