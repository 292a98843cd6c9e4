#include "render/Handles.h"

#include "gauge/Angles.h"
#include "gauge/View.h"
#include "render/GdiScoped.h"

namespace {

const int kTurnMarkRadius = 8;

// Replaces a region the gauge owns.
void ReplaceRegion(HRGN& hrgnOwned, HRGN hrgnNew)
{
    if (hrgnOwned != NULL)
        DeleteObject(hrgnOwned);
    hrgnOwned = hrgnNew;
}

} // namespace

POINT TurnHandleCentre()
{
    const CTessmarView& v = g_view;
    const int nTurn = v.m_bReverse ? -2 * v.m_nAway : 2 * v.m_nAway;
    const int nSide = v.m_nAway == 90 ? -9 : 9;
    return PointAt(v.m_nRadius - 14, nSide, v.m_bReverse, DegreesToRadians(v.m_dBaseAngle + nTurn));
}

std::array<POINT, 4> SizeHandleCorners()
{
    const CTessmarView& v = g_view;
    const double theta = DegreesToRadians(v.m_dBaseAngle + (v.m_bReverse ? -v.m_nShapeKind : v.m_nShapeKind));
    const int nNear = v.m_nAway == 90 ? 2 : -2;
    const int nFar = v.m_nAway == 90 ? 16 : -16;
    const int r = v.m_nRadius;
    const bool bFlip = v.m_bReverse;
    return { PointAt(r - 20, nNear, bFlip, theta), PointAt(r - 20, nFar, bFlip, theta),
             PointAt(r - 6, nFar, bFlip, theta), PointAt(r - 6, nNear, bFlip, theta) };
}

void DrawTurnHandle(HDC hdc)
{
    const POINT c = TurnHandleCentre();
    const RECT rc = { c.x - kTurnMarkRadius, c.y - kTurnMarkRadius, c.x + kTurnMarkRadius, c.y + kTurnMarkRadius };
    ReplaceRegion(g_view.m_hrgnTurnHandle, CreateEllipticRgn(rc.left, rc.top, rc.right, rc.bottom));

    CGdiObj<HBRUSH> brFill(CreateSolidBrush(g_view.m_crTurnFill));
    CGdiObj<HPEN> penFrame(CreatePen(PS_SOLID, 1, g_view.m_crTurnFrame));
    CSelection selBrush(hdc, brFill);
    CSelection selPen(hdc, penFrame);
    Ellipse(hdc, rc.left, rc.top, rc.right, rc.bottom);
}

void DrawSizeHandle(HDC hdc)
{
    const std::array<POINT, 4> corners = SizeHandleCorners();
    ReplaceRegion(g_view.m_hrgnSizeHandle, CreatePolygonRgn(corners.data(), (int)corners.size(), WINDING));
    const HRGN hrgn = g_view.m_hrgnSizeHandle;
    if (hrgn == NULL)
        return;
    CGdiObj<HBRUSH> brFill(CreateSolidBrush(g_view.m_crSizeFill));
    FillRgn(hdc, hrgn, brFill);
    CGdiObj<HBRUSH> brFrame(CreateSolidBrush(g_view.m_crSizeFrame));
    FrameRgn(hdc, hrgn, brFrame, 1, 1);
}
