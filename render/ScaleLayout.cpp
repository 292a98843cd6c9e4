#include "render/ScaleLayout.h"

#include <array>
#include <cmath>

#include "gauge/Dpi.h"
#include "gauge/View.h"
#include "render/GdiScoped.h"

namespace {

bool IsPercent() { return g_view.m_nMeasureKind == 3; }
bool IsGradient() { return g_view.m_nMeasureKind == 4; }

ScaleRay Along(double a) { return { ScaleDirection(a), 1, 0 }; }

double BaseDirection() { return DegreesToRadians(g_view.m_dBaseAngle); }

// The lines of slope p/100 against the base line on the scale's sides.
void AppendSlopeRays(std::vector<ScaleRay>& rays, int p)
{
    const CTessmarView& v = g_view;
    const double phi0 = BaseDirection();
    const int nRise = v.m_bReverse ? -p : p;
    if (v.m_nAway == 0) {
        rays.push_back({ phi0, 1, nRise });
        if (v.m_nShapeKind < 180)
            return;
    }
    rays.push_back({ phi0, -1, nRise });
    if (v.m_nShapeKind == 360) {
        rays.push_back({ phi0, -1, -nRise });
        rays.push_back({ phi0, 1, -nRise });
    }
}

// Degree ticks: 1 and 5 degrees from R 200, 5 degrees from R 100, 10-degree spokes always.
std::vector<TickClass> DegreeTicks()
{
    const int s = g_view.m_nShapeKind;
    const int r = g_view.m_nRadius;
    std::vector<TickClass> classes;
    auto fives = [s] {
        TickClass c{ {}, 0 };
        for (int a = 5; a < s; a += 10)
            c.rays.push_back(Along(a));
        return c;
    };
    if (r >= 200) {
        TickClass ones{ {}, r - 6 };
        for (int a = 1; a < s; a++)
            if (a % 5 != 0)
                ones.rays.push_back(Along(a));
        classes.push_back(ones);
        classes.push_back(fives());
        classes.back().nInnerRadius = r - 13;
    } else if (r >= 100) {
        classes.push_back(fives());
        classes.back().nInnerRadius = r - 8 * r / 100 + 3;
    }
    TickClass spokes{ {}, kCentreRadius };
    for (int a = 10; a < s; a += 10)
        if (a % 90 != 0)
            spokes.rays.push_back(Along(a));
    classes.push_back(spokes);
    return classes;
}

int PercentOfShape() { return (int)std::floor(g_view.m_nShapeKind / 3.6 + 0.5); }

// Percent ticks: single percents from R 80, five-percent spokes always.
std::vector<TickClass> PercentTicks()
{
    const int nPercent = PercentOfShape();
    std::vector<TickClass> classes;
    if (g_view.m_nRadius >= 80) {
        TickClass ones{ {}, g_view.m_nRadius - 7 };
        for (int i = 1; i < nPercent; i++)
            if (i % 5 != 0)
                ones.rays.push_back(Along(3.6 * i));
        classes.push_back(ones);
    }
    TickClass spokes{ {}, kCentreRadius };
    for (int i = 5; i < nPercent; i += 5)
        if (i % 25 != 0)
            spokes.rays.push_back(Along(3.6 * i));
    classes.push_back(spokes);
    return classes;
}

// Gradient ticks: the slopes 0.1 to 0.9, with 0.5 reaching further in than the others.
std::vector<TickClass> GradientTicks(int nNumberRadius)
{
    const int r = g_view.m_nRadius;
    TickClass slopes{ {}, r + (nNumberRadius - r + 12) * 70 / 100 };
    for (int p : { 10, 20, 30, 40, 60, 70, 80, 90 })
        AppendSlopeRays(slopes.rays, p);
    TickClass half{ {}, nNumberRadius + 12 };
    AppendSlopeRays(half.rays, 50);
    return { slopes, half };
}

std::vector<ScaleRay> AxisLines(int nLabelStep)
{
    const int s = g_view.m_nShapeKind;
    std::vector<ScaleRay> rays;
    if (IsGradient()) {
        if (nLabelStep < 180)
            AppendSlopeRays(rays, 100);
        if (s == 360) {
            rays.push_back({ BaseDirection(), 1, 0 });
            rays.push_back({ BaseDirection(), -1, 0 });
        }
    } else if (s == 180) {
        rays.push_back(Along(90));
    } else if (s == 360) {
        for (int a : { 0, 90, 180, 270 })
            rays.push_back(Along(a));
    }
    return rays;
}

// The gradient scale's slope-1 lines at step 180 and its 90- and 270-degree lines.
std::vector<ScaleRay> CrossingLines(int nLabelStep)
{
    const int s = g_view.m_nShapeKind;
    std::vector<ScaleRay> rays;
    if (!IsGradient())
        return rays;
    if (nLabelStep == 180)
        AppendSlopeRays(rays, 100);
    if (s >= 180)
        rays.push_back(Along(90));
    if (s == 360)
        rays.push_back(Along(270));
    return rays;
}

std::vector<RangeArc> RangeArcs()
{
    const CTessmarView& v = g_view;
    const double b = v.m_dBaseAngle;
    const int s = v.m_nShapeKind;
    const int t = v.m_nAway;
    const bool bRev = v.m_bReverse;
    if (!IsGradient())
        return { { b + (bRev ? -t : s + t), b + (bRev ? -(s + t) : t), (double)s } };
    if (s == 360)
        return { { b - 135, b + 135, 90 }, { b + 45, b - 45, 90 } };
    std::vector<RangeArc> arcs;
    if (t == 0)
        arcs.push_back({ b + (bRev ? 0 : 45), b + (bRev ? -45 : 0), 45 });
    if (t != 0 || s == 180)
        arcs.push_back({ b + (bRev ? -135 : 180), b + (bRev ? 180 : 135), 45 });
    return arcs;
}

// The straight edges of a partial scale, kept inside the window by the margin strip.
std::vector<ScaleRay> EdgeLines()
{
    const CTessmarView& v = g_view;
    if ((v.m_nMargin == 0 && v.m_nLayeredMode != 2) || v.m_nShapeKind == 360)
        return {};
    return { Along(0), Along(v.m_nShapeKind) };
}

// A bar 4 units wide through the centre at k degrees from the base line.
HRGN CreateRingBar(int k)
{
    const double d = PxD(g_view.m_nRadius + 4);
    const double o = PxD(2);
    const double phi = DegreesToRadians(k + g_view.m_dBaseAngle);
    const std::array<POINT, 4> corners = { PointAtUp(d, -o, false, phi), PointAtUp(d, o, false, phi),
                                           PointAtUp(-d, o, false, phi), PointAtUp(-d, -o, false, phi) };
    return CreatePolygonRgn(corners.data(), (int)corners.size(), WINDING);
}

// The disc that takes in the pixel at radius r (96-DPI units, scaled here).
HRGN CreateDiscRgn(int r)
{
    const int p = Px(r);
    return CreateEllipticRgn(-p, -p, p + 1, p + 1);
}

bool Usable(int nKind) { return nKind != ERROR && nKind != NULLREGION; }

} // namespace

double ScaleDirection(double a)
{
    const CTessmarView& v = g_view;
    const double dOffset = a + v.m_nAway;
    return DegreesToRadians(v.m_dBaseAngle + (v.m_bReverse ? -dOffset : dOffset));
}

PointF RayPoint(const ScaleRay& ray, double d)
{
    return PointAtF(ray.nAlong * d, d * ray.nRise / 100.0, ray.dPhi);
}

double RayDirection(const ScaleRay& ray)
{
    const double c = std::atan2((double)ray.nRise, 100.0);
    return ray.nAlong > 0 ? ray.dPhi + c : ray.dPhi + kPi - c;
}

ScaleLayout LayOutScale(int nLabelStep, int nNumberRadius)
{
    ScaleLayout layout;
    layout.ticks = IsPercent() ? PercentTicks() : IsGradient() ? GradientTicks(nNumberRadius) : DegreeTicks();
    layout.axisLines = AxisLines(nLabelStep);
    layout.crossingLines = CrossingLines(nLabelStep);
    layout.arcs = RangeArcs();
    layout.edgeLines = EdgeLines();
    return layout;
}

bool NumberRingCleared(int nLabelStep)
{
    return nLabelStep != 180 || (!IsPercent() && !IsGradient());
}

HRGN BuildNumberRing(int nNumberRadius, int nLabelStep)
{
    if (!NumberRingCleared(nLabelStep))
        return NULL;
    // The annulus from about n - 10.5 to n + 11.5.
    CGdiObj<HRGN> rgnRing(CreateDiscRgn(nNumberRadius + 11));
    CGdiObj<HRGN> rgnHole(CreateDiscRgn(nNumberRadius - 11));
    if (rgnRing == NULL || !Usable(CombineRgn(rgnRing, rgnRing, rgnHole, RGN_DIFF)))
        return NULL;
    if (nLabelStep == 180) {
        for (int k = 30; k <= 150; k += 30) {
            CGdiObj<HRGN> rgnBar(CreateRingBar(k));
            if (rgnBar != NULL && !Usable(CombineRgn(rgnRing, rgnRing, rgnBar, RGN_DIFF)))
                return NULL;
        }
    }
    return rgnRing.Detach();
}
