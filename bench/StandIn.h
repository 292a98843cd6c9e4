// What the gauge's stand-ins share: bench_poller and bench_hooked each run the default gauge's
// window with steps of their own, so that bench_tracking can set Tessmar beside a program that
// reads the cursor another way, or paints less.
#pragma once

#include <windows.h>

struct StandIn {
    LPCWSTR pszClass;
    // After the gauge's set-up; false ends the window, so that no stand-in runs half made.
    bool (*pfnCreated)(HWND hwnd);
    // A message of the stand-in's own; false for one it leaves to the window's default.
    bool (*pfnMessage)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void (*pfnPaint)(HDC hdc);
    void (*pfnDestroying)(HWND hwnd);
};

// The centre from the command line (X Y), the window made with the stand-in's steps and shown,
// and its message loop run until it ends; the loop's exit code.
int RunStandIn(HINSTANCE hInstance, const StandIn& standIn, int nCmdShow);
