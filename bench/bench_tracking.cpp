// Costs of following the cursor, measured side by side in one run and printed as ratios:
// the hook procedure against a bare CallNextHookEx, a paint against one copy of the frame,
// and a posted position until the end of its paint.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Messages.h"
#include "app/WndProc.h"
#include "bench/BenchSupport.h"
#include "gauge/ModulePath.h"
#include "gauge/View.h"
#include "render/Frame.h"
#include "tests/support/Exports.h"
#include "tests/support/GaugeWindow.h"

namespace {

// The fastest of several rounds of n calls, in seconds per call: the least disturbed one.
template <typename F>
double SecondsPerCall(int nRounds, int n, F f)
{
    double dBest = 1e30;
    for (int r = 0; r < nRounds; r++) {
        const double t0 = Now();
        for (int i = 0; i < n; i++)
            f(i);
        dBest = std::min(dBest, (Now() - t0) / n);
    }
    return dBest;
}

void DrainQueue()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

void BenchHookProcedure(HWND hwndOwner)
{
    typedef LRESULT(CALLBACK * PFN_HookProc)(int, WPARAM, LPARAM);
    // The hook procedure is a private member; the library exports it, so it is found by name.
    PFN_HookProc pfnMouseProc = reinterpret_cast<PFN_HookProc>(
        const_cast<void*>(ExportContaining(GetModuleHandleW(L"Tesshook.dll"), "MouseProc")));
    if (pfnMouseProc == nullptr) {
        std::printf("hook procedure: not found among the library's exports\n");
        return;
    }
    // The gauge owns the hook, so every call reads the position and posts it. Each round stays
    // below the queue's limit and the queue is emptied between rounds, outside the timing.
    MOUSEHOOKSTRUCT mhs = {};
    mhs.hwnd = hwndOwner;
    const int n = 500;
    double dHook = 1e30, dBare = 1e30;
    for (int r = 0; r < 5; r++) {
        dHook = std::min(dHook, SecondsPerCall(1, n, [&](int) { pfnMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&mhs); }));
        DrainQueue();
        dBare = std::min(dBare, SecondsPerCall(1, n, [&](int) { CallNextHookEx(NULL, HC_ACTION, WM_MOUSEMOVE, (LPARAM)&mhs); }));
    }
    std::printf("hook procedure per mouse move: %.2f us, bare CallNextHookEx: %.2f us, ratio %.1f\n", dHook * 1e6,
                dBare * 1e6, dHook / dBare);
}

// One copy of the frame bitmap into a memory DC, as the paint does twice.
double SecondsPerFrameCopy(HDC hdcTarget, const BITMAP& bm)
{
    HDC hdcFrame = CreateCompatibleDC(hdcTarget);
    HGDIOBJ hOld = SelectObject(hdcFrame, g_view.m_hbmFrame);
    const double d = SecondsPerCall(
        5, 500, [&](int) { BitBlt(hdcTarget, 0, 0, bm.bmWidth, bm.bmHeight, hdcFrame, 0, 0, SRCCOPY); });
    SelectObject(hdcFrame, hOld);
    DeleteDC(hdcFrame);
    return d;
}

double BenchPaint(HWND hwnd)
{
    BITMAP bm = {};
    GetObjectW(g_view.m_hbmFrame, sizeof(bm), &bm);
    HDC hdcWindow = GetDC(hwnd);
    HDC hdc = CreateCompatibleDC(hdcWindow);
    HBITMAP hbm = CreateCompatibleBitmap(hdcWindow, bm.bmWidth, bm.bmHeight);
    ReleaseDC(hwnd, hdcWindow);
    HGDIOBJ hOld = SelectObject(hdc, hbm);

    const double dCopy = SecondsPerFrameCopy(hdc, bm);
    g_view.m_dMeasured = 30.0;
    const double dPlain = SecondsPerCall(3, 200, [&](int) { PaintGauge(hdc); });
    std::printf("PaintGauge (plain marks): %.1f us, one frame BitBlt: %.1f us, ratio %.1f\n", dPlain * 1e6,
                dCopy * 1e6, dPlain / dCopy);
    if (g_view.m_nNoSmoothing != 2) {
        g_view.m_nNoSmoothing = 0;
        const double dSmooth = SecondsPerCall(3, 200, [&](int) { PaintGauge(hdc); });
        g_view.m_nNoSmoothing = 1;
        std::printf("PaintGauge (smooth marks): %.1f us, ratio to one frame BitBlt %.1f\n", dSmooth * 1e6,
                    dSmooth / dCopy);
    }
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
    return dCopy;
}

bool g_bPainted = false;
LRESULT CALLBACK NoticingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = GaugeWndProc(hwnd, message, wParam, lParam);
    if (message == WM_PAINT)
        g_bPainted = true;
    return lResult;
}

// From posting a position to the end of the paint that shows it, through the real queue.
void BenchPositionToPaint(HWND hwnd, double dCopy)
{
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NoticingWndProc));
    POINT ptCentre = g_view.m_ptOriginClient;
    ClientToScreen(hwnd, &ptCentre);
    std::vector<double> samples;
    for (int i = 0; i < 400; i++) {
        const double dAngle = (i % 180) * 3.141592653589793 / 180.0;
        const POINT pt = { ptCentre.x + (LONG)std::lround(100 * std::cos(dAngle)),
                           ptCentre.y + (LONG)std::lround(100 * std::sin(dAngle)) };
        g_bPainted = false;
        const double t0 = Now();
        PostMessageW(hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos(pt));
        MSG msg;
        while (!g_bPainted && GetMessageW(&msg, NULL, 0, 0))
            DispatchMessageW(&msg);
        samples.push_back(Now() - t0);
    }
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GaugeWndProc));
    const double dMedian = Median(samples);
    std::printf("posted position to end of its paint: median %.1f us, ratio to one frame BitBlt %.1f\n",
                dMedian * 1e6, dMedian / dCopy);
}

HWND OpenDefaultGauge()
{
    // No settings file: the gauge starts with its defaults.
    DeleteFileW(IniPathFor(ModuleFilePath()).c_str());
    HWND hwnd = OpenProgramGauge(SW_SHOWNOACTIVATE);
    DrainQueue();
    return hwnd;
}

} // namespace

int main()
{
    HWND hwnd = OpenDefaultGauge();
    if (hwnd == NULL) {
        std::printf("the gauge window could not be created\n");
        return 1;
    }
    BenchHookProcedure(hwnd);
    DrainQueue();
    const double dCopy = BenchPaint(hwnd);
    BenchPositionToPaint(hwnd, dCopy);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    DeleteFileW(IniPathFor(ModuleFilePath()).c_str());
    return 0;
}
