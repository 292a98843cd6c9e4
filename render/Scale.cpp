#include "render/Scale.h"

#include <vector>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/Parts.h"
#include "gdi/GdiScoped.h"
#include "render/ScaleLayout.h"

namespace {

// Every arc radial is turned back by this much, and no ray.
const double kArcTurn = 0.035;

// r in 96-DPI units; the disc takes in the pixel at its scaled radius.
void FillKeyDisc(HDC hdc, const GaugeParts& p, int r)
{
    CGdiObj<HBRUSH> brKey(CreateSolidBrush(p.d.m_crKey));
    CGdiObj<HPEN> penKey(CreatePen(PS_SOLID, 1, p.d.m_crKey));
    CSelection selBrush(hdc, brKey);
    CSelection selPen(hdc, penKey);
    const int n = Px(r);
    Ellipse(hdc, -n, -n, n + 1, n + 1);
}

// Each line runs out to the ray length, past every edge of the window. The end is scaled
// before it is rounded, so every line stays one pixel wide on its own direction.
void DrawRays(HDC hdc, const GaugeParts& p, const std::vector<ScaleRay>& rays)
{
    const int l = p.g.m_nRayLength;
    for (const ScaleRay& ray : rays) {
        const POINT pt = PointAtD(PxD(ray.nAlong * l), PxD((double)(l * ray.nRise) / 100.0), false, ray.dPhi);
        MoveToEx(hdc, 0, 0, NULL);
        LineTo(hdc, pt.x, pt.y);
    }
}

POINT ArcRadial(const GaugeParts& p, double dDegrees)
{
    return PointAtD(PxD(p.g.m_nRayLength), 0.0, false, DegreesToRadians(dDegrees) - kArcTurn);
}

void DrawRangeArcs(HDC hdc, const GaugeParts& p, const std::vector<RangeArc>& arcs)
{
    const int c = Px(kCentreRadius);
    for (const RangeArc& arc : arcs) {
        const POINT ptFrom = ArcRadial(p, arc.dFrom);
        const POINT ptTo = ArcRadial(p, arc.dTo);
        Arc(hdc, -c, -c, c + 1, c + 1, ptFrom.x, ptFrom.y, ptTo.x, ptTo.y);
    }
}

void ClearNumberRing(HDC hdc, const GaugeParts& p, int nNumberRadius, int nLabelStep)
{
    CGdiObj<HRGN> rgnRing(BuildNumberRing(p.s, nNumberRadius, nLabelStep));
    CGdiObj<HBRUSH> brKey(CreateSolidBrush(p.d.m_crKey));
    if (rgnRing != NULL && brKey != NULL)
        FillRgn(hdc, rgnRing, brKey);
}

} // namespace

void DrawScale(HDC hdc, const GaugeParts& p, int nLabelStep, int nNumberRadius)
{
    const ScaleLayout layout = LayOutScale(p.s, nLabelStep, nNumberRadius);
    CGdiObj<HPEN> penScale(CreatePen(PS_SOLID, 1, p.s.m_crScale));
    CSelection selPen(hdc, penScale);
    for (const TickClass& ticks : layout.ticks) {
        DrawRays(hdc, p, ticks.rays);
        // The centre disc below clears the innermost class.
        if (ticks.nInnerRadius != kCentreRadius)
            FillKeyDisc(hdc, p, ticks.nInnerRadius);
    }
    FillKeyDisc(hdc, p, kCentreRadius);
    DrawRays(hdc, p, layout.axisLines);
    ClearNumberRing(hdc, p, nNumberRadius, nLabelStep);
    DrawRays(hdc, p, layout.crossingLines);
    DrawRangeArcs(hdc, p, layout.arcs);
    DrawRays(hdc, p, layout.edgeLines);
}
