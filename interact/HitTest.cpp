#include "interact/HitTest.h"

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/View.h"

static bool InHandle(HRGN hrgn, POINT pt)
{
    const POINT& o = g_view.m_ptOriginClient;
    return hrgn != NULL && PtInRegion(hrgn, pt.x - o.x, pt.y - o.y);
}

bool OnTurnHandle(POINT pt)
{
    return InHandle(g_view.m_hrgnTurnHandle, pt);
}

bool OnSizeHandle(POINT pt)
{
    return InHandle(g_view.m_hrgnSizeHandle, pt);
}

// Sixteen sectors of 22.5 degrees centred on the arrows' lines; both ends of a line share one.
int SizeCursorIndex(int dx, int dy)
{
    double a = std::atan2((double)dy, (double)dx) * 180.0 / kPi;
    NormalizeAngle(a);
    const int n = 1 - (int)(a / -11.25);
    return (n % 16) / 2;
}

BOOL SetDragCursor(POINT pt, BOOL bPressed)
{
    const CTessmarView& v = g_view;
    if (OnTurnHandle(pt)) {
        SetCursor(bPressed ? v.m_hcurTurnPressed : v.m_hcurTurn);
        return TRUE;
    }
    if (OnSizeHandle(pt)) {
        const POINT& o = v.m_ptOriginClient;
        SetCursor(v.m_hcurSize[SizeCursorIndex(pt.x - o.x, pt.y - o.y)]);
        return TRUE;
    }
    return FALSE;
}

int PopupMenuIndex(POINT pt)
{
    return OnTurnHandle(pt) ? 1 : 0;
}

int PressDragMode(POINT pt, bool bCtrl)
{
    if (OnSizeHandle(pt))
        return kDragResize;
    if (OnTurnHandle(pt) || bCtrl)
        return kDragRotate;
    return kDragMove;
}
