// The gauge as a program that polls instead of being told: the same window and paint as
// Tessmar's default gauge, the cursor read with GetCursorPos every 10 ms and the gauge
// repainted when the angle changed. bench_tracking compares Tessmar with it.
// Usage: bench_poller X Y (the centre on the screen)
#include <windows.h>

#include "app/WindowSetup.h"
#include "bench/StandIn.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "window/Shape.h"

namespace {

const UINT_PTR kPollTimer = 1;
const UINT kmsPoll = 10;

POINT g_ptLast = { -32768, -32768 };

void Poll(HWND hwnd)
{
    POINT pt;
    if (!GetCursorPos(&pt) || (pt.x == g_ptLast.x && pt.y == g_ptLast.y))
        return;
    g_ptLast = pt;
    ScreenToClient(hwnd, &pt);
    TrackCursor(pt, hwnd);
}

LRESULT CALLBACK PollerWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetUpWindow(hwnd);
        SetTimer(hwnd, kPollTimer, kmsPoll, NULL);
        return 0;
    case WM_TIMER:
        Poll(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        PaintGauge(hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        KillTimer(hwnd, kPollTimer);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    return RunStandIn(hInstance, PollerWndProc, L"TessmarBenchPoller", nCmdShow);
}
