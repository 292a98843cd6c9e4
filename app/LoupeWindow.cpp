#include "app/LoupeWindow.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "copies/Plural.h"
#include "dialogs/DlgBase.h"
#include "gauge/Dpi.h"
#include "gauge/Loupe.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "gdi/KeptDib.h"
#include "render/Live.h"
#include "render/LoupePaint.h"
#include "window/Layout.h"

namespace {

const wchar_t kClassName[] = L"TessmarLoupe";
// On each gauge window whose copy could show the loupe: its centre, packed by PackCentre.
const wchar_t kClaimProp[] = L"TessmarLoupeCentre";
const UINT_PTR kRecaptureTimer = 35;
// The windows the loupe uncovered draw themselves again in their own time, mostly within the
// first of these reads, later on a busy machine.
const UINT kRecaptureMs = 40;
const int kRecaptures = 8;
const int kGap = 8;

struct LoupeWindow {
    HWND hwnd = NULL;
    CKeptDib capture;
    CKeptDib image;
    RECT rcShown = {};   // where the window stands while it shows, else empty
    POINT ptCursor = {};
    bool bCursorKnown = false;
    POINT ptShownAt = {}; // the cursor position the picture shows
    uintptr_t uClaim = 0; // the centre this copy published, 0 for none
    HMONITOR hmon = NULL; // the monitor of the DPI below
    int nDpi = kBaseDpi;
    int nRecapturesLeft = 0;
};

LoupeWindow g_window;

// Each coordinate as 16 bits offset by half their range, so that no centre packs to 0, the
// value of a missing property.
uintptr_t PackCentre(POINT pt)
{
    return (uintptr_t)(((pt.x + 0x8000) & 0xFFFF) | (((pt.y + 0x8000) & 0xFFFF) << 16));
}

POINT UnpackCentre(uintptr_t u)
{
    return { (LONG)(u & 0xFFFF) - 0x8000, (LONG)((u >> 16) & 0xFFFF) - 0x8000 };
}

long long DistanceSquared(POINT pt1, POINT pt2)
{
    const long long dx = pt1.x - pt2.x, dy = pt1.y - pt2.y;
    return dx * dx + dy * dy;
}

void Publish(HWND hwndGauge, uintptr_t uClaim)
{
    if (uClaim == g_window.uClaim)
        return;
    if (uClaim != 0)
        SetPropW(hwndGauge, kClaimProp, (HANDLE)uClaim);
    else
        RemovePropW(hwndGauge, kClaimProp);
    g_window.uClaim = uClaim;
}

// Ties go to the lower window handle, so that every copy decides alike.
bool NearestCopy(HWND hwndGauge, POINT ptCursor, POINT ptCentre)
{
    const long long nOwn = DistanceSquared(ptCursor, ptCentre);
    bool bNearest = true;
    g_plural.m_list.ForEach([&](HWND hwndOther) {
        const uintptr_t u = (uintptr_t)GetPropW(hwndOther, kClaimProp);
        if (u == 0)
            return;
        const long long nOther = DistanceSquared(ptCursor, UnpackCentre(u));
        if (nOther < nOwn || (nOther == nOwn && hwndOther < hwndGauge))
            bNearest = false;
    });
    return bNearest;
}

// The direction the gauge measured, as a screen direction; +infinity while there is none.
double MeasuredScreenDirection()
{
    double d = std::numeric_limits<double>::infinity();
    MeasuredDirection(g_view, g_view.m_dMeasured, d);
    return d;
}

RECT VirtualScreen()
{
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return { x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN) };
}

LRESULT CALLBACK LoupeWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

bool EnsureWindow(HWND hwndGauge)
{
    if (g_window.hwnd != NULL)
        return true;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = LoupeWndProc;
    wc.hInstance = g_hInst;
    wc.lpszClassName = kClassName;
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    // A second registration fails harmlessly once the class exists.
    RegisterClassExW(&wc);
    // Layered and transparent, the window lets the mouse through to whatever lies beneath it,
    // another program's window too: a cursor that outruns the loupe and lands on it still
    // reaches the hook.
    g_window.hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT,
                                    kClassName, L"", WS_POPUP, 0, 0, 0, 0, hwndGauge, NULL, g_hInst, NULL);
    if (g_window.hwnd == NULL)
        return false;
    SetLayeredWindowAttributes(g_window.hwnd, 0, 255, LWA_ALPHA);
    return true;
}

void HideWindow()
{
    LoupeWindow& w = g_window;
    if (w.hwnd == NULL)
        return;
    KillTimer(w.hwnd, kRecaptureTimer);
    if (IsWindowVisible(w.hwnd))
        ShowWindow(w.hwnd, SW_HIDE);
    w.rcShown = {};
}

// The monitor's DPI is read again only when the cursor reaches another monitor.
int DpiOf(HMONITOR hmon, POINT ptCursor)
{
    if (hmon != g_window.hmon) {
        g_window.nDpi = DpiAtPoint(ptCursor);
        g_window.hmon = hmon;
    }
    return g_window.nDpi;
}

// Pictures the screen around the cursor and moves the window beside it. The screen is read
// before the window moves: where the window stood over the pixels now shown they stay blank,
// and a read once the windows beneath have drawn themselves again fills them in.
void ShowAt(HWND hwndGauge, POINT ptCursor)
{
    LoupeWindow& w = g_window;
    const HMONITOR hmon = MonitorFromPoint(ptCursor, MONITOR_DEFAULTTONEAREST);
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (!GetMonitorInfoW(hmon, &mi) || !EnsureWindow(hwndGauge))
        return;
    const int nDpi = DpiOf(hmon, ptCursor);
    const int nSide = ToPixels(kLoupeSide, nDpi);
    const int nZoom = g_view.m_nLoupeZoom;
    const LoupeView view = LoupeViewAt(ptCursor, nSide, nZoom);
    const int nReach = LoupeReach(view.rcSource, ptCursor, ToPixels(kGap, nDpi), MetricForDpi(SM_CXCURSOR, nDpi));
    const RECT rc = PlaceLoupe(ptCursor, nSide, nReach, mi.rcMonitor);

    const SIZE sizeSource = { view.rcSource.right - view.rcSource.left, view.rcSource.bottom - view.rcSource.top };
    bool bMade;
    const HDC hdcCapture = w.capture.Fit(sizeSource, &bMade);
    const HDC hdcImage = w.image.Fit({ nSide, nSide }, &bMade);
    if (hdcCapture == NULL || hdcImage == NULL)
        return;
    CaptureLoupeSource(hdcCapture, view, VirtualScreen(), w.rcShown);
    RECT rcOverlap;
    const bool bCovered = IntersectRect(&rcOverlap, &w.rcShown, &view.rcSource) != FALSE;
    DrawLoupe(hdcImage, hdcCapture, view, nSide, nZoom, MeasuredScreenDirection(), g_view.m_crValue);

    SetWindowPos(w.hwnd, NULL, rc.left, rc.top, nSide, nSide,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOREDRAW);
    RedrawWindow(w.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    w.rcShown = rc;
    w.ptShownAt = ptCursor;
    if (bCovered) {
        w.nRecapturesLeft = kRecaptures;
        SetTimer(w.hwnd, kRecaptureTimer, kRecaptureMs, NULL);
    }
}

void OnLoupePaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    const HDC hdcImage = g_window.image.Current();
    if (hdcImage != NULL) {
        const SIZE size = g_window.image.Size();
        BitBlt(hdc, 0, 0, size.cx, size.cy, hdcImage, 0, 0, SRCCOPY);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK LoupeWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnLoupePaint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_TIMER:
        if (wParam != kRecaptureTimer)
            break;
        if (--g_window.nRecapturesLeft <= 0)
            KillTimer(hwnd, kRecaptureTimer);
        if (IsWindowVisible(hwnd))
            ShowAt(GetWindow(hwnd, GW_OWNER), g_window.ptShownAt);
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_DESTROY:
        g_window.capture.Release();
        g_window.image.Release();
        g_window.hwnd = NULL;
        g_window.rcShown = {};
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

bool NoteLoupeCursor(POINT ptScreen)
{
    LoupeWindow& w = g_window;
    const bool bMoved = !w.bCursorKnown || ptScreen.x != w.ptCursor.x || ptScreen.y != w.ptCursor.y;
    w.ptCursor = ptScreen;
    w.bCursorKnown = true;
    return g_view.m_bLoupe && bMoved;
}

void UpdateLoupe(HWND hwndGauge)
{
    if (!g_view.m_bLoupe || !IsWindowVisible(hwndGauge)) {
        HideLoupe(hwndGauge);
        return;
    }
    LoupeWindow& w = g_window;
    if (!w.bCursorKnown)
        w.bCursorKnown = GetCursorPos(&w.ptCursor) != FALSE;
    if (!w.bCursorKnown)
        return;
    const POINT ptCentre = CentreOnScreen(hwndGauge);
    Publish(hwndGauge, PackCentre(ptCentre));
    if (NearestCopy(hwndGauge, w.ptCursor, ptCentre))
        ShowAt(hwndGauge, w.ptCursor);
    else
        HideWindow();
}

void HideLoupe(HWND hwndGauge)
{
    HideWindow();
    Publish(hwndGauge, 0);
}

void ToggleLoupe(HWND hwndGauge)
{
    g_view.m_bLoupe = !g_view.m_bLoupe;
    if (g_view.m_bLoupe)
        InvalidateRect(hwndGauge, NULL, FALSE);
    else
        HideLoupe(hwndGauge);
}
