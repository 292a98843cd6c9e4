// What the gauge's stand-ins share: bench_poller and bench_hooked each run the default gauge's
// window with a window procedure of their own, so that bench_tracking can set Tessmar beside
// a program that reads the cursor another way, or paints less.
#pragma once

#include <windows.h>

// The centre from the command line (X Y), the window made with wndproc and shown, and its
// message loop run until it ends; the loop's exit code.
int RunStandIn(HINSTANCE hInstance, WNDPROC wndproc, LPCWSTR pszClass, int nCmdShow);
