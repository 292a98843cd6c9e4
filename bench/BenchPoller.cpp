// The gauge as a program that polls instead of being told: the same window and paint as
// Tessmar's default gauge, the cursor read with GetCursorPos every 10 ms and the gauge
// repainted when the angle changed. bench_tracking compares Tessmar with it.
// Usage: bench_poller X Y (the centre on the screen)
#include <windows.h>

#include "bench/StandIn.h"
#include "gauge/Value.h"
#include "window/Shape.h"

namespace {

const UINT_PTR kPollTimer = 1;
const UINT kmsPoll = 10;

POINT g_ptLast = { -32768, -32768 };

bool StartPolling(HWND hwnd)
{
    return SetTimer(hwnd, kPollTimer, kmsPoll, NULL) != 0;
}

bool Poll(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_TIMER)
        return false;
    POINT pt;
    if (!GetCursorPos(&pt) || (pt.x == g_ptLast.x && pt.y == g_ptLast.y))
        return true;
    g_ptLast = pt;
    ScreenToClient(hwnd, &pt);
    TrackCursor(pt, hwnd);
    return true;
}

void StopPolling(HWND hwnd)
{
    KillTimer(hwnd, kPollTimer);
}

const StandIn kPoller = { L"TessmarBenchPoller", StartPolling, Poll, PaintGauge, StopPolling };

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    return RunStandIn(hInstance, kPoller, nCmdShow);
}
