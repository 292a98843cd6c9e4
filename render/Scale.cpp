#include "render/Scale.h"

#include <vector>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/View.h"
#include "render/GdiScoped.h"
#include "render/ScaleLayout.h"

namespace {

// Every arc radial is turned back by this much, and no ray.
const double kArcTurn = 0.035;

// r in 96-DPI units; the disc takes in the pixel at its scaled radius.
void FillKeyDisc(HDC hdc, int r)
{
    CGdiObj<HBRUSH> brKey(CreateSolidBrush(g_view.m_crKey));
    CGdiObj<HPEN> penKey(CreatePen(PS_SOLID, 1, g_view.m_crKey));
    CSelection selBrush(hdc, brKey);
    CSelection selPen(hdc, penKey);
    const int p = Px(r);
    Ellipse(hdc, -p, -p, p + 1, p + 1);
}

// Each line runs out to the ray length, past every edge of the window. The end is scaled
// before it is rounded, so every line stays one pixel wide on its own direction.
void DrawRays(HDC hdc, const std::vector<ScaleRay>& rays)
{
    const int l = g_view.m_nRayLength;
    for (const ScaleRay& ray : rays) {
        const POINT pt = PointAtD(PxD(ray.nAlong * l), PxD((double)(l * ray.nRise) / 100.0), false, ray.dPhi);
        MoveToEx(hdc, 0, 0, NULL);
        LineTo(hdc, pt.x, pt.y);
    }
}

POINT ArcRadial(double dDegrees)
{
    return PointAtD(PxD(g_view.m_nRayLength), 0.0, false, DegreesToRadians(dDegrees) - kArcTurn);
}

void DrawRangeArcs(HDC hdc, const std::vector<RangeArc>& arcs)
{
    const int c = Px(kCentreRadius);
    for (const RangeArc& arc : arcs) {
        const POINT ptFrom = ArcRadial(arc.dFrom);
        const POINT ptTo = ArcRadial(arc.dTo);
        Arc(hdc, -c, -c, c + 1, c + 1, ptFrom.x, ptFrom.y, ptTo.x, ptTo.y);
    }
}

void ClearNumberRing(HDC hdc, int nNumberRadius, int nLabelStep)
{
    CGdiObj<HRGN> rgnRing(BuildNumberRing(nNumberRadius, nLabelStep));
    CGdiObj<HBRUSH> brKey(CreateSolidBrush(g_view.m_crKey));
    if (rgnRing != NULL && brKey != NULL)
        FillRgn(hdc, rgnRing, brKey);
}

} // namespace

void DrawScale(HDC hdc, int nLabelStep, int nNumberRadius)
{
    const ScaleLayout layout = LayOutScale(nLabelStep, nNumberRadius);
    CGdiObj<HPEN> penScale(CreatePen(PS_SOLID, 1, g_view.m_crScale));
    CSelection selPen(hdc, penScale);
    for (const TickClass& ticks : layout.ticks) {
        DrawRays(hdc, ticks.rays);
        // The centre disc below clears the innermost class.
        if (ticks.nInnerRadius != kCentreRadius)
            FillKeyDisc(hdc, ticks.nInnerRadius);
    }
    FillKeyDisc(hdc, kCentreRadius);
    DrawRays(hdc, layout.axisLines);
    ClearNumberRing(hdc, nNumberRadius, nLabelStep);
    DrawRays(hdc, layout.crossingLines);
    DrawRangeArcs(hdc, layout.arcs);
    DrawRays(hdc, layout.edgeLines);
}
