#include "render/Handles.h"

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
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
    return PointAtD(PxD(v.m_nRadius - 14), PxD(nSide), v.m_bReverse, DegreesToRadians(v.m_dBaseAngle + nTurn));
}

std::array<POINT, 4> SizeHandleCorners()
{
    const CTessmarView& v = g_view;
    const double theta = DegreesToRadians(v.m_dBaseAngle + (v.m_bReverse ? -v.m_nShapeKind : v.m_nShapeKind));
    const double dNear = PxD(v.m_nAway == 90 ? 2 : -2);
    const double dFar = PxD(v.m_nAway == 90 ? 16 : -16);
    const double dInner = PxD(v.m_nRadius - 20);
    const double dOuter = PxD(v.m_nRadius - 6);
    const bool bFlip = v.m_bReverse;
    return { PointAtD(dInner, dNear, bFlip, theta), PointAtD(dInner, dFar, bFlip, theta),
             PointAtD(dOuter, dFar, bFlip, theta), PointAtD(dOuter, dNear, bFlip, theta) };
}

void DrawTurnHandle(HDC hdc)
{
    const POINT c = TurnHandleCentre();
    const int r = Px(kTurnMarkRadius);
    const RECT rc = { c.x - r, c.y - r, c.x + r, c.y + r };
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
