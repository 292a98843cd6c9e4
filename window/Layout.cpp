/*
 * Applies changes of geometry, DPI and visibility to the gauge through the shared g_view. The
 * usual path records the centre's screen position, changes a setting, rebuilds the frame around
 * that centre and tracks the cursor again.
 */
#include "window/Layout.h"

#include "gauge/Dpi.h"
#include "gauge/Setup.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "window/Shape.h"
#include "window/Styling.h"

void RefreshLayout(HWND hwnd)
{
    CTessmarView& v = g_view;
    if (v.m_nRadius < MinRadiusOf(v.m_nShapeKind))
        v.m_nRadius = MinRadiusOf(v.m_nShapeKind);
    // Only shape kind 90 keeps m_nAway; changing to another kind loses it.
    if (v.m_nShapeKind != 90)
        v.m_nAway = 0;
    // Must precede RebuildFrame, which overwrites the client-side centre: with the radius going
    // from 150 to 200 pixels, anchoring afterwards would shift the gauge by 50.
    AnchorOrigin(hwnd);
    // A window that stops being layered stops before it is drawn and shaped again: Wine, which
    // shows a colour-keyed window's whole rectangle, would keep that picture otherwise.
    const LONG lExStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    if ((lExStyle & WS_EX_LAYERED) && !LayeredStyleWanted()) {
        SetWindowLongW(hwnd, GWL_EXSTYLE, lExStyle & ~WS_EX_LAYERED);
        // Without this an unchanged outline would take the shortcut in ShapeWindow and the region
        // would not be set again.
        v.m_outlineShown.Forget();
    }
    RebuildFrame(hwnd);
    ApplyLayeredStyle(hwnd);
    TrackCursorWhereItIs(hwnd);
    UpdateWindow(hwnd);
    InvalidateRect(hwnd, NULL, TRUE);
}

void ToggleReverse(HWND hwnd)
{
    AnchorOrigin(hwnd);
    g_view.m_bReverse = !g_view.m_bReverse;
    RefreshLayout(hwnd);
}

void SetBaseAngle(HWND hwnd, double dAngle)
{
    AnchorOrigin(hwnd);
    g_view.m_dBaseAngle = dAngle;
    RefreshLayout(hwnd);
}

void ChangeDpi(HWND hwnd, int nDpi, const RECT* prcSuggested)
{
    CTessmarView& v = g_view;
    if (prcSuggested == nullptr || IsRectEmpty(prcSuggested) || nDpi < kBaseDpi || nDpi > kMaxDpi || nDpi == v.m_nDpi)
        return;
    const RECT& rcSuggested = *prcSuggested;
    // A move drag keeps the same point of the gauge under the cursor.
    v.m_ptDragOffset = { MulDiv(v.m_ptDragOffset.x, nDpi, v.m_nDpi), MulDiv(v.m_ptDragOffset.y, nDpi, v.m_nDpi) };
    // The drag offset above is scaled first because it needs the old DPI: from 96 to 144, an
    // offset of 40 becomes 60.
    SetGaugeDpi(hwnd, nDpi);
    const int r = ToPixels(v.m_nRadius, v.m_nDpi);
    // ShapeWindow subtracts the same r, so the window's corner lands on the suggested one; its
    // size comes from the outline.
    v.m_ptOrigin = { rcSuggested.left + r, rcSuggested.top + r };
    RebuildFrame(hwnd);
    TrackCursorWhereItIs(hwnd);
    InvalidateRect(hwnd, NULL, FALSE);
}

void PrepareShow(HWND hwnd)
{
    AnchorOrigin(hwnd);
    ClampOriginToScreen();
    RebuildFrame(hwnd);
    TrackCursorWhereItIs(hwnd);
}

void StoreClosingState(HWND hwnd)
{
    ReadTopmost(hwnd);
    AnchorOrigin(hwnd);
}

bool ReadTopmost(HWND hwnd)
{
    g_view.m_bTopmost = (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    return g_view.m_bTopmost;
}

POINT CentreOnScreen(HWND hwnd)
{
    POINT pt = g_view.m_ptOriginClient;
    ClientToScreen(hwnd, &pt);
    return pt;
}
