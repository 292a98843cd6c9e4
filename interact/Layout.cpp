#include "interact/Layout.h"

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "render/Frame.h"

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
