#include "render/Frame.h"

#include <algorithm>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/PaintObjects.h"
#include "gauge/Setup.h"
#include "gauge/TwoLines.h"
#include "gauge/View.h"
#include "render/GdiScoped.h"
#include "render/Handles.h"
#include "render/Live.h"
#include "render/Numbers.h"
#include "render/Scale.h"
#include "render/ScaleSmooth.h"
#include "render/ValueLabel.h"

// The frame bitmap could not be created; the rebuild catches it and retries smaller.
static const int kFrameBitmapFailed = 1;

FrameParams FrameParamsFor(int nShapeKind, int nRadius)
{
    FrameParams p;
    if (nShapeKind == 90)
        p.nLabelStep = nRadius >= 94 ? 10 : nRadius >= 92 ? 30 : 180;
    else
        p.nLabelStep = nRadius >= 84 ? 10 : nRadius >= 74 ? 30 : 180;
    p.nNumberRadius = nRadius < 120 ? nRadius - 20 : nRadius * 100 / 120;
    return p;
}

int OutlineMargin()
{
    return g_view.m_nLayeredMode == 2 ? 4 : g_view.m_nMargin;
}

std::array<POINT, 4> OutlineCorners()
{
    const CTessmarView& v = g_view;
    const double r = PxD(v.m_nRadius);
    const double r4 = PxD(v.m_nRadius + 4);
    const double l = PxD(v.m_nRayLength);
    const double m = PxD(OutlineMargin());
    const bool bFlip = v.m_bReverse;
    if (v.m_nShapeKind == 90) {
        const int t = v.m_bReverse ? -v.m_nAway : v.m_nAway;
        const double phi = DegreesToRadians(v.m_dBaseAngle + t);
        return { PointAtUp(l, -m, bFlip, phi), PointAtUp(r4, r4, bFlip, phi),
                 PointAtUp(-m, l, bFlip, phi), PointAtUp(-m, -m, bFlip, phi) };
    }
    const double phi = DegreesToRadians(v.m_dBaseAngle);
    return { PointAtUp(l, -m, bFlip, phi), PointAtUp(r, r4, bFlip, phi),
             PointAtUp(-r, r4, bFlip, phi), PointAtUp(-l, -m, bFlip, phi) };
}

HRGN BuildOutline()
{
    const int r = Px(g_view.m_nRadius);
    CGdiObj<HRGN> rgnDisc(CreateEllipticRgn(-r, -r, r + 2, r + 2));
    if (rgnDisc == NULL || g_view.m_nShapeKind == 360)
        return rgnDisc.Detach();

    const std::array<POINT, 4> corners = OutlineCorners();
    CGdiObj<HRGN> rgnCut(CreatePolygonRgn(corners.data(), (int)corners.size(), WINDING));
    if (rgnCut == NULL)
        return NULL;
    const int nKind = CombineRgn(rgnDisc, rgnDisc, rgnCut, RGN_AND);
    return nKind == ERROR || nKind == NULLREGION ? NULL : rgnDisc.Detach();
}

// The static layers over the key colour, each over the one before, centre-relative.
static void DrawStaticLayers(HDC hdc)
{
    const FrameParams p = FrameParamsFor(g_view.m_nShapeKind, g_view.m_nRadius);
    if (SmoothScaleChosen())
        DrawScaleSmooth(hdc, p.nLabelStep, p.nNumberRadius);
    else
        DrawScale(hdc, p.nLabelStep, p.nNumberRadius);
    DrawTurnHandle(hdc);
    DrawSizeHandle(hdc);
    DrawScaleNumbers(hdc, p.nLabelStep, p.nNumberRadius);
    DrawValueLabel(hdc, g_twoLines.m_bHeld);
}

// The frame bitmap for a box of this size: the one there is when it has that size already.
static HBITMAP FrameBitmapFor(const RECT& rcBox)
{
    CTessmarView& v = g_view;
    BITMAP bm;
    if (v.m_hbmFrame != NULL && GetObjectW(v.m_hbmFrame, sizeof(bm), &bm) != 0 && bm.bmWidth == rcBox.right
        && bm.bmHeight == rcBox.bottom)
        return v.m_hbmFrame;
    if (v.m_hbmFrame != NULL)
        DeleteObject(v.m_hbmFrame);
    v.m_hbmFrame = CreateTopDownDib({ rcBox.right, rcBox.bottom }, 24);
    return v.m_hbmFrame;
}

// Draws every static layer into the frame bitmap of the box's size; false when the rebuild
// must stop. Throws kFrameBitmapFailed when there is no bitmap to draw on.
static bool DrawFrame(HWND hwnd, const RECT& rcBox)
{
    CTessmarView& v = g_view;
    CWindowDC dcWindow(hwnd);
    if (dcWindow == NULL)
        return false;
    if (FrameBitmapFor(rcBox) == NULL)
        throw kFrameBitmapFailed;
    CMemDC dcMem(dcWindow);
    if (dcMem == NULL)
        return false;

    CSelection selFrame(dcMem, v.m_hbmFrame);
    if (!selFrame.Ok())
        return false;
    CGdiObj<HBRUSH> brKey(CreateSolidBrush(v.m_crKey));
    // A reused bitmap keeps the last frame where the box does not reach: black, as a new one.
    PatBlt(dcMem, 0, 0, rcBox.right, rcBox.top, BLACKNESS);
    PatBlt(dcMem, 0, rcBox.top, rcBox.left, rcBox.bottom - rcBox.top, BLACKNESS);
    FillRect(dcMem, &rcBox, brKey);
    if (!SetViewportOrgEx(dcMem, v.m_ptOriginClient.x, v.m_ptOriginClient.y, NULL))
        return false;
    DrawStaticLayers(dcMem);
    return true;
}

// Window calls cost milliseconds here: none is made for a place and size the window has.
static void PlaceWindow(HWND hwnd, const RECT& rc)
{
    RECT rcNow;
    if (GetWindowRect(hwnd, &rcNow) && EqualRect(&rcNow, &rc))
        return;
    MoveWindow(hwnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

static void ComposeFrame(HWND hwnd)
{
    CTessmarView& v = g_view;
    const int nDpi = v.m_nDpi;
    v.m_paint.FrameChanged();
    CGdiObj<HRGN> rgnOutline(BuildOutline());
    RECT rcBox;
    if (rgnOutline == NULL || GetRgnBox(rgnOutline, &rcBox) == ERROR)
        return;
    const int r = Px(v.m_nRadius);
    v.m_ptOriginClient = { r, r };
    OffsetRect(&rcBox, r, r);
    OffsetRgn(rgnOutline, r, r);
    v.m_paint.FrameSized({ rcBox.right, rcBox.bottom });
    if (!DrawFrame(hwnd, rcBox))
        return;
    // Made with the settings and the plate, not at a paint: what the gauge holds does not depend
    // on whether it has painted a mark yet.
    v.m_paint.MarkPen(v.m_crValue);
    v.m_paint.ValueFont(v.m_lfValue);

    RECT rcWindow = { 0, 0, rcBox.right, rcBox.bottom };
    OffsetRect(&rcWindow, v.m_ptOrigin.x - r, v.m_ptOrigin.y - r);
    PlaceWindow(hwnd, rcWindow);
    // Moved onto a monitor of another DPI: the rebuild at that DPI, made inside the move, has
    // placed and shaped the window already.
    if (v.m_nDpi != nDpi)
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

void RebuildFrame(HWND hwnd)
{
    try {
        ComposeFrame(hwnd);
    } catch (int) {
        CTessmarView& v = g_view;
        const int s = std::min(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        if (Px(v.m_nRadius) > s / 2) {
            v.m_nRadius /= 2;
            AnchorOrigin(hwnd);
            ClampOriginToScreen();
            RebuildFrame(hwnd);
        }
    }
}

void PaintGauge(HDC hdc)
{
    CTessmarView& v = g_view;
    BITMAP bm;
    if (v.m_hbmFrame == NULL || GetObjectW(v.m_hbmFrame, sizeof(bm), &bm) == 0)
        return;

    // The frame copy and the back buffer stay selected in DCs that live as long as the gauge: no
    // selection per paint, and only what the last paint drew is restored.
    HDC hdcBack = v.m_paint.BackOverFrame(v.m_hbmFrame, { bm.bmWidth, bm.bmHeight });
    if (hdcBack == NULL)
        return;
    DrawLiveLayer(hdcBack);
    v.m_paint.LiveDrawn();
    BitBlt(hdc, 0, 0, bm.bmWidth, bm.bmHeight, hdcBack, 0, 0, SRCCOPY);
}

void AnchorOrigin(HWND hwnd)
{
    POINT pt = g_view.m_ptOriginClient;
    ClientToScreen(hwnd, &pt);
    g_view.m_ptOrigin = pt;
}
