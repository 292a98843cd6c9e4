#include "render/ScaleSmooth.h"

#include <vector>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/Parts.h"
#include "gdi/GdiScoped.h"
#include "gdi/GdipObjects.h"
#include "render/ScaleLayout.h"

namespace {

// The drawing state of one call: the API, the graphics object on the frame and the scale pen.
struct SmoothPainter {
    const GaugeParts& p;
    const GdiplusApi& api;
    GpGraphics* pGraphics;
    GpPen* pPen;

    void Line(const PointF& a, const PointF& b) const
    {
        api.DrawLine(pGraphics, pPen, (float)a.x, (float)a.y, (float)b.x, (float)b.y);
    }

    // Segments from the class's inner radius to the rim, along each line's own direction.
    void Ticks(const TickClass& ticks) const
    {
        const double dInner = PxD(ticks.nInnerRadius);
        const double r = PxD(p.s.m_nRadius);
        for (const ScaleRay& ray : ticks.rays) {
            const double phi = RayDirection(ray);
            Line(PointAtF(dInner, 0.0, phi), PointAtF(r, 0.0, phi));
        }
    }

    // Lines from the centre to the rim; slope lines end where the base frame's R meets them.
    void FullLines(const std::vector<ScaleRay>& rays) const
    {
        for (const ScaleRay& ray : rays)
            Line({ 0.0, 0.0 }, RayPoint(ray, PxD(p.s.m_nRadius)));
    }

    void NumberRing(int nNumberRadius, int nLabelStep) const
    {
        CGdiObj<HRGN> rgnRing(BuildNumberRing(p.s, nNumberRadius, nLabelStep));
        if (rgnRing == NULL)
            return;
        CGdipObj<GpBrush> brush(api.DeleteBrush);
        CGdipObj<GpRegion> region(api.DeleteRegion);
        api.CreateSolidFill(OpaqueArgb(p.d.m_crKey), brush.Out());
        api.CreateRegionHrgn(rgnRing, region.Out());
        api.FillRegion(pGraphics, brush, region);
    }

    // Exactly on the rim of the centre disc, without the plain drawing's turn.
    void Arcs(const std::vector<RangeArc>& arcs) const
    {
        const int c = Px(kCentreRadius);
        for (const RangeArc& arc : arcs)
            api.DrawArcI(pGraphics, pPen, -c, -c, 2 * c, 2 * c, (float)arc.dTo, (float)arc.dSweep);
    }
};

} // namespace

bool SmoothScaleChosen(const CGaugeSettings& st)
{
    return st.m_nNoSmoothing == kSmoothingOn && st.m_nLayeredMode != kLayeredKeyed;
}

void DrawScaleSmooth(HDC hdc, const GaugeParts& p, int nLabelStep, int nNumberRadius)
{
    const GdiplusApi& api = p.api;
    const ScaleLayout layout = LayOutScale(p.s, nLabelStep, nNumberRadius);
    // A failed call leaves a null object behind; the calls after it fail quietly.
    CGdipObj<GpGraphics> graphics(api.DeleteGraphics);
    api.CreateFromHDC(hdc, graphics.Out());
    api.SetSmoothingMode(graphics, kSmoothingAntiAlias);
    CGdipObj<GpPen> pen(api.DeletePen);
    api.CreatePen1(OpaqueArgb(p.s.m_crScale), 1.0f, kUnitWorld, pen.Out());

    const SmoothPainter painter{ p, api, graphics, pen };
    for (const TickClass& ticks : layout.ticks)
        painter.Ticks(ticks);
    painter.FullLines(layout.axisLines);
    painter.NumberRing(nNumberRadius, nLabelStep);
    painter.FullLines(layout.crossingLines);
    painter.Arcs(layout.arcs);
    painter.FullLines(layout.edgeLines);
}
