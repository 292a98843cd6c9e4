#include "window/Layout.h"

#include "gauge/Dpi.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "window/Shape.h"
#include "window/Styling.h"

void RefreshLayout(HWND hwnd)
{
    CTessmarView& v = g_view;
    if (v.m_nRadius < MinRadiusOf(v.m_nShapeKind))
        v.m_nRadius = MinRadiusOf(v.m_nShapeKind);
    if (v.m_nShapeKind != 90)
        v.m_nAway = 0;
    AnchorOrigin(hwnd);
    RebuildFrame(hwnd);
    ApplyLayeredStyle(hwnd);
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

void ChangeDpi(HWND hwnd, int nDpi, const RECT& rcSuggested)
{
    CTessmarView& v = g_view;
    if (nDpi == v.m_nDpi || nDpi <= 0)
        return;
    // A move drag keeps the same point of the gauge under the cursor.
    v.m_ptDragOffset = { MulDiv(v.m_ptDragOffset.x, nDpi, v.m_nDpi), MulDiv(v.m_ptDragOffset.y, nDpi, v.m_nDpi) };
    SetGaugeDpi(hwnd, nDpi);
    const int r = Px(v.m_nRadius);
    v.m_ptOrigin = { rcSuggested.left + r, rcSuggested.top + r };
    RebuildFrame(hwnd);
    InvalidateRect(hwnd, NULL, FALSE);
}

void PrepareShow(HWND hwnd)
{
    AnchorOrigin(hwnd);
    ClampOriginToScreen();
    RebuildFrame(hwnd);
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
