// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Windows itself says of a top-level window, once it is shown: its
// rectangle, its client area's, the monitor it is on, its dots per inch,
// and a message box's text and OK button. Waits up to the given seconds for a visible
// window of that title.
// usage: window_probe.exe TITLE SECONDS
#define _WIN32_WINNT 0x0A00
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        fputs("usage: window_probe.exe TITLE SECONDS\n", stderr);
        return 2;
    }
    // Windows' own pixels, as a program that scales itself sees them.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const DWORD limit = (DWORD)wcstoul(argv[2], NULL, 10) * 1000;
    const DWORD start = GetTickCount();
    HWND window = NULL;
    while ((window = FindWindowW(NULL, argv[1])) == NULL || !IsWindowVisible(window)) {
        if (GetTickCount() - start > limit) {
            fputs("window_probe: no such window shown\n", stderr);
            return 1;
        }
        Sleep(50);
    }
    RECT outer, client;
    POINT origin = {0, 0};
    MONITORINFO monitor;
    ZeroMemory(&monitor, sizeof monitor);
    monitor.cbSize = sizeof monitor;
    if (!GetWindowRect(window, &outer) || !GetClientRect(window, &client) || !ClientToScreen(window, &origin)
        || !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        fputs("window_probe: Windows did not answer\n", stderr);
        return 1;
    }
    printf("window %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    printf("client %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    printf("monitor %ld %ld %ld %ld\n", monitor.rcMonitor.left, monitor.rcMonitor.top,
           monitor.rcMonitor.right - monitor.rcMonitor.left, monitor.rcMonitor.bottom - monitor.rcMonitor.top);
    printf("dpi %u\n", GetDpiForWindow(window));
    // A message box holds its text in the control numbered 0xFFFF.
    wchar_t text[1024];
    if (GetDlgItemTextW(window, 0xFFFF, text, 1024) > 0) {
        char utf8[4096];
        if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) > 0)
            printf("text %s\n", utf8);
    }
    // And its OK button, on the screen.
    RECT button;
    HWND ok = GetDlgItem(window, IDOK);
    if (ok != NULL && GetWindowRect(ok, &button))
        printf("ok %ld %ld %ld %ld\n", button.left, button.top, button.right - button.left, button.bottom - button.top);
    return 0;
}
