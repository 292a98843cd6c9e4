#include "window/Shape.h"

#include <algorithm>

#include "gauge/Dpi.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "gdi/GdiScoped.h"
#include "render/Frame.h"

// Window calls cost milliseconds here: none is made for a place and size the window has.
static void PlaceWindow(HWND hwnd, const RECT& rc)
{
    RECT rcNow;
    if (GetWindowRect(hwnd, &rcNow) && EqualRect(&rcNow, &rc))
        return;
    MoveWindow(hwnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

// Places the window around the centre and gives it the outline.
static void ShapeWindow(HWND hwnd, CGdiObj<HRGN>& rgnOutline, const RECT& rcBox, int nDpiDrawn)
{
    CTessmarView& v = g_view;
    const int r = ToPixels(v.m_nRadius, v.m_nDpi);
    RECT rcWindow = { 0, 0, rcBox.right, rcBox.bottom };
    OffsetRect(&rcWindow, v.m_ptOrigin.x - r, v.m_ptOrigin.y - r);
    PlaceWindow(hwnd, rcWindow);
    // Moved onto a monitor of another DPI: the rebuild at that DPI, made inside the move, has
    // placed and shaped the window already.
    if (v.m_nDpi != nDpiDrawn)
        return;
    // The same outline: the new frame only needs to be shown.
    if (v.m_outlineShown.Shows(hwnd, rgnOutline)) {
        InvalidateRect(hwnd, NULL, FALSE);
        return;
    }
    // The window owns the region from here on; m_hrgnWindow only records it.
    v.m_outlineShown.Record(hwnd, rgnOutline);
    if (SetWindowRgn(hwnd, rgnOutline, TRUE)) {
        v.m_hrgnWindow = rgnOutline.Detach();
        return;
    }
    v.m_outlineShown.Forget();
}

static FrameStatus ComposeFrame(HWND hwnd)
{
    CTessmarView& v = g_view;
    const int nDpi = v.m_nDpi;
    v.m_paint.FrameChanged();
    CGdiObj<HRGN> rgnOutline(BuildOutline(v, v));
    RECT rcBox;
    if (rgnOutline == NULL || GetRgnBox(rgnOutline, &rcBox) == ERROR)
        return FrameStatus::Failed;
    const int r = ToPixels(v.m_nRadius, v.m_nDpi);
    v.m_ptOriginClient = { r, r };
    OffsetRect(&rcBox, r, r);
    OffsetRgn(rgnOutline, r, r);
    v.m_paint.FrameSized({ rcBox.right, rcBox.bottom });
    const FrameStatus status = DrawFrame(PartsOf(v), rcBox);
    if (status != FrameStatus::Drawn)
        return status;
    // Made with the settings and the plate, not at a paint: what the gauge holds does not depend
    // on whether it has painted a mark yet.
    v.m_paint.MarkPen(v.m_crValue);
    v.m_paint.ValueFont(v.m_lfValue);
    ShapeWindow(hwnd, rgnOutline, rcBox, nDpi);
    return FrameStatus::Drawn;
}

void RebuildFrame(HWND hwnd)
{
    if (ComposeFrame(hwnd) != FrameStatus::NoBitmap)
        return;
    CTessmarView& v = g_view;
    const int s = std::min(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (ToPixels(v.m_nRadius, v.m_nDpi) > s / 2) {
        v.m_nRadius /= 2;
        v.m_bRadiusHalved = true;
        AnchorOrigin(hwnd);
        ClampOriginToScreen();
        RebuildFrame(hwnd);
    }
}

void PaintGauge(HDC hdc)
{
    PaintFrame(hdc, PartsOf(g_view));
}

void AnchorOrigin(HWND hwnd)
{
    POINT pt = g_view.m_ptOriginClient;
    ClientToScreen(hwnd, &pt);
    g_view.m_ptOrigin = pt;
}
