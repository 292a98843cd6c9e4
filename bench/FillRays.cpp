#include "bench/FillRays.h"

#include "bench/BenchSupport.h"
#include "gauge/Angles.h"
#include "gauge/View.h"
#include "gdi/GdiScoped.h"
#include "render/Frame.h"
#include "render/ScaleLayout.h"

// The rays as the plain scale draws them: from the centre out to the ray length.
static std::vector<POINT> RayEnds()
{
    const FrameParams p = FrameParamsFor(g_view.m_nShapeKind, g_view.m_nRadius);
    const ScaleLayout layout = LayOutScale(g_view, p.nLabelStep, p.nNumberRadius);
    std::vector<ScaleRay> rays;
    for (const TickClass& ticks : layout.ticks)
        rays.insert(rays.end(), ticks.rays.begin(), ticks.rays.end());
    for (const std::vector<ScaleRay>* pLines : { &layout.axisLines, &layout.crossingLines, &layout.edgeLines })
        rays.insert(rays.end(), pLines->begin(), pLines->end());
    const int l = g_view.m_nRayLength;
    std::vector<POINT> ends;
    for (const ScaleRay& ray : rays)
        ends.push_back(PointAtD(ray.nAlong * l, (double)(l * ray.nRise) / 100.0, false, ray.dPhi));
    return ends;
}

CFillRays::CFillRays()
    : m_size(FrameSize()), m_crKey(g_view.m_crKey), m_crScale(g_view.m_crScale), m_ptCentre(g_view.m_ptOriginClient),
      m_rayEnds(RayEnds())
{
}

void CFillRays::Draw() const
{
    const CKeyFill dc(m_size, m_crKey);
    SetViewportOrgEx(dc, m_ptCentre.x, m_ptCentre.y, NULL);
    const CGdiObj<HPEN> pen(CreatePen(PS_SOLID, 1, m_crScale));
    const CSelection selPen(dc, pen);
    for (const POINT& pt : m_rayEnds) {
        MoveToEx(dc, 0, 0, NULL);
        LineTo(dc, pt.x, pt.y);
    }
}
