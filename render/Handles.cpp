#include "render/Handles.h"

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/Parts.h"
#include "gdi/GdiScoped.h"

static const int kTurnMarkRadius = 8;

POINT TurnHandleCentre(const CGaugeSettings& s)
{
    const int nTurn = s.m_bReverse ? -2 * s.m_nAway : 2 * s.m_nAway;
    const int nSide = s.m_nAway == 90 ? -9 : 9;
    return PointAtD(PxD(s.m_nRadius - 14), PxD(nSide), s.m_bReverse, DegreesToRadians(s.m_dBaseAngle + nTurn));
}

std::array<POINT, 4> SizeHandleCorners(const CGaugeSettings& s)
{
    const double theta = DegreesToRadians(s.m_dBaseAngle + (s.m_bReverse ? -s.m_nShapeKind : s.m_nShapeKind));
    const double dNear = PxD(s.m_nAway == 90 ? 2 : -2);
    const double dFar = PxD(s.m_nAway == 90 ? 16 : -16);
    const double dInner = PxD(s.m_nRadius - 20);
    const double dOuter = PxD(s.m_nRadius - 6);
    const bool bFlip = s.m_bReverse;
    return { PointAtD(dInner, dNear, bFlip, theta), PointAtD(dInner, dFar, bFlip, theta),
             PointAtD(dOuter, dFar, bFlip, theta), PointAtD(dOuter, dNear, bFlip, theta) };
}

void DrawTurnHandle(HDC hdc, const GaugeParts& p)
{
    const POINT c = TurnHandleCentre(p.s);
    const int r = Px(kTurnMarkRadius);
    const RECT rc = { c.x - r, c.y - r, c.x + r, c.y + r };
    p.d.m_hrgnTurnHandle.Reset(CreateEllipticRgn(rc.left, rc.top, rc.right, rc.bottom));

    CGdiObj<HBRUSH> brFill(CreateSolidBrush(p.s.m_crTurnFill));
    CGdiObj<HPEN> penFrame(CreatePen(PS_SOLID, 1, p.s.m_crTurnFrame));
    CSelection selBrush(hdc, brFill);
    CSelection selPen(hdc, penFrame);
    Ellipse(hdc, rc.left, rc.top, rc.right, rc.bottom);
}

void DrawSizeHandle(HDC hdc, const GaugeParts& p)
{
    const std::array<POINT, 4> corners = SizeHandleCorners(p.s);
    p.d.m_hrgnSizeHandle.Reset(CreatePolygonRgn(corners.data(), (int)corners.size(), WINDING));
    const HRGN hrgn = p.d.m_hrgnSizeHandle;
    if (hrgn == NULL)
        return;
    CGdiObj<HBRUSH> brFill(CreateSolidBrush(p.s.m_crSizeFill));
    FillRgn(hdc, hrgn, brFill);
    CGdiObj<HBRUSH> brFrame(CreateSolidBrush(p.s.m_crSizeFrame));
    FrameRgn(hdc, hrgn, brFrame, 1, 1);
}
