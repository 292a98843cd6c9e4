/*
 * Turns the gauge settings into the lines, arcs and ring region of the scale, without drawing
 * anything. LayOutScale collects the lines and arcs: the unit picks the tick builder, and the
 * axis, crossing and edge lines add directions that the tick loops leave out. Lines are kept as
 * directions and slopes, which RayPoint and RayDirection turn into geometry. BuildNumberRing makes
 * the region that is blanked between the axis lines and the crossing lines, so its rules and the
 * split between those two lists belong together.
 */
#include "render/ScaleLayout.h"

#include <array>
#include <cmath>

#include "gauge/Dpi.h"
#include "gauge/Parts.h"
#include "gdi/GdiScoped.h"

namespace {

bool IsPercent(const CGaugeSettings& st) { return st.m_nMeasureKind == kMeasurePercent; }
bool IsGradient(const CGaugeSettings& st) { return st.m_nMeasureKind == kMeasureGradient; }

ScaleRay Along(const CGaugeSettings& st, double a) { return { ScaleDirection(st, a), 1, 0 }; }

double BaseDirection(const CGaugeSettings& st) { return DegreesToRadians(st.m_dBaseAngle); }

// The lines of slope p/100 against the base line on the scale's sides.
void AppendSlopeRays(const CGaugeSettings& st, std::vector<ScaleRay>& rays, int p)
{
    const double phi0 = BaseDirection(st);
    const int nRise = st.m_bReverse ? -p : p;
    // With m_nAway at 0, a shape below 180 gets one line per slope, 180 gets two and 360 four.
    // Otherwise the line at the base line's near end is left out.
    if (st.m_nAway == 0) {
        rays.push_back({ phi0, 1, nRise });
        if (st.m_nShapeKind < 180)
            return;
    }
    rays.push_back({ phi0, -1, nRise });
    if (st.m_nShapeKind == 360) {
        rays.push_back({ phi0, -1, -nRise });
        rays.push_back({ phi0, 1, -nRise });
    }
}

// Degree ticks: 1 and 5 degrees from R 200, 5 degrees from R 100, 10-degree spokes always.
std::vector<TickClass> DegreeTicks(const CGaugeSettings& st)
{
    const int s = st.m_nShapeKind;
    const int r = st.m_nRadius;
    // Classes go from the largest inner radius to the smallest. The plain drawing runs each class
    // out from the centre and then wipes a disc of its inner radius, so a larger disc coming later
    // would rub out the inner part of longer ticks. At R 200 the radii are 194, 187 and 19.
    std::vector<TickClass> classes;
    auto fives = [&st, s] {
        TickClass c{ {}, 0 };
        for (int a = 5; a < s; a += 10)
            c.rays.push_back(Along(st, a));
        return c;
    };
    if (r >= 200) {
        TickClass ones{ {}, r - 6 };
        for (int a = 1; a < s; a++)
            if (a % 5 != 0)
                ones.rays.push_back(Along(st, a));
        classes.push_back(ones);
        classes.push_back(fives());
        classes.back().nInnerRadius = r - 13;
    } else if (r >= 100) {
        classes.push_back(fives());
        // In whole numbers: R 150 gives 150 - 12 + 3 = 141.
        classes.back().nInnerRadius = r - 8 * r / 100 + 3;
    }
    TickClass spokes{ {}, kCentreRadius };
    // Multiples of 90 are left to AxisLines, and the loop stops before s because EdgeLines handles
    // the edges.
    for (int a = 10; a < s; a += 10)
        if (a % 90 != 0)
            spokes.rays.push_back(Along(st, a));
    classes.push_back(spokes);
    return classes;
}

int PercentOfShape(const CGaugeSettings& st) { return (int)std::floor(st.m_nShapeKind / 3.6 + 0.5); }

// Percent ticks: single percents from R 80, five-percent spokes always.
std::vector<TickClass> PercentTicks(const CGaugeSettings& st)
{
    const int nPercent = PercentOfShape(st);
    std::vector<TickClass> classes;
    if (st.m_nRadius >= 80) {
        TickClass ones{ {}, st.m_nRadius - 7 };
        for (int i = 1; i < nPercent; i++)
            if (i % 5 != 0)
                ones.rays.push_back(Along(st, 3.6 * i));
        classes.push_back(ones);
    }
    TickClass spokes{ {}, kCentreRadius };
    for (int i = 5; i < nPercent; i += 5)
        if (i % 25 != 0)
            spokes.rays.push_back(Along(st, 3.6 * i));
    classes.push_back(spokes);
    return classes;
}

// Gradient ticks: the slopes 0.1 to 0.9, with 0.5 reaching further in than the others.
std::vector<TickClass> GradientTicks(const CGaugeSettings& st, int nNumberRadius)
{
    const int r = st.m_nRadius;
    // 70 percent of the way from the rim to nNumberRadius + 12, where the half class ends. R 200
    // with number radius 160 gives 200 - 19 = 181, the division rounding toward zero, against 172
    // for the half class.
    TickClass slopes{ {}, r + (nNumberRadius - r + 12) * 70 / 100 };
    for (int p : { 10, 20, 30, 40, 60, 70, 80, 90 })
        AppendSlopeRays(st, slopes.rays, p);
    TickClass half{ {}, nNumberRadius + 12 };
    AppendSlopeRays(st, half.rays, 50);
    return { slopes, half };
}

std::vector<ScaleRay> AxisLines(const CGaugeSettings& st, int nLabelStep)
{
    const int s = st.m_nShapeKind;
    std::vector<ScaleRay> rays;
    if (IsGradient(st)) {
        // At step 180 the gradient's ring is not blanked, and CrossingLines supplies these
        // diagonals instead.
        if (nLabelStep < 180)
            AppendSlopeRays(st, rays, 100);
        if (s == 360) {
            rays.push_back({ BaseDirection(st), 1, 0 });
            rays.push_back({ BaseDirection(st), -1, 0 });
        }
    } else if (s == 180) {
        rays.push_back(Along(st, 90));
    } else if (s == 360) {
        for (int a : { 0, 90, 180, 270 })
            rays.push_back(Along(st, a));
    }
    return rays;
}

// The gradient scale's slope-1 lines at step 180 and its 90- and 270-degree lines.
std::vector<ScaleRay> CrossingLines(const CGaugeSettings& st, int nLabelStep)
{
    const int s = st.m_nShapeKind;
    std::vector<ScaleRay> rays;
    if (!IsGradient(st))
        return rays;
    if (nLabelStep == 180)
        AppendSlopeRays(st, rays, 100);
    // Numbered slopes end 45 degrees from the base line, so no number stands at 90 or 270 and
    // these lines can run through the ring unbroken.
    if (s >= 180)
        rays.push_back(Along(st, 90));
    if (s == 360)
        rays.push_back(Along(st, 270));
    return rays;
}

std::vector<RangeArc> RangeArcs(const CGaugeSettings& st)
{
    const double b = st.m_dBaseAngle;
    const int s = st.m_nShapeKind;
    const int t = st.m_nAway;
    const bool bRev = st.m_bReverse;
    // dTo is the counter-clockwise end whichever way the scale runs. With b = 0, t = 0 and s = 90
    // the arc covers 0 to 90, or -90 to 0 when reversed.
    if (!IsGradient(st))
        return { { b + (bRev ? -t : s + t), b + (bRev ? -(s + t) : t), (double)s } };
    if (s == 360)
        return { { b - 135, b + 135, 90 }, { b + 45, b - 45, 90 } };
    std::vector<RangeArc> arcs;
    if (t == 0)
        arcs.push_back({ b + (bRev ? 0 : 45), b + (bRev ? -45 : 0), 45 });
    // Gradients mark just the 45 degrees beside an end of the base line, where slopes up to 1 lie.
    // Reversed, this piece runs clockwise from 180 to 225, written as -135.
    if (t != 0 || s == 180)
        arcs.push_back({ b + (bRev ? -135 : 180), b + (bRev ? 180 : 135), 45 });
    return arcs;
}

// The straight edges of a partial scale, kept inside the window by the margin strip.
std::vector<ScaleRay> EdgeLines(const CGaugeSettings& st)
{
    if ((st.m_nMargin == 0 && st.m_nLayeredMode != kLayeredKeyed) || st.m_nShapeKind == 360)
        return {};
    return { Along(st, 0), Along(st, st.m_nShapeKind) };
}

// A bar 4 units wide through the centre at k degrees from the base line.
HRGN CreateRingBar(const CGaugeSettings& st, int k)
{
    const double d = PxD(st.m_nRadius + 4);
    const double o = PxD(2);
    const double phi = DegreesToRadians(k + st.m_dBaseAngle);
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

// An empty region counts as failure too, so a ring with nothing left is not handed out.
bool Usable(int nKind) { return nKind != ERROR && nKind != NULLREGION; }

} // namespace

double ScaleDirection(const CGaugeSettings& st, double a)
{
    // The result is not wrapped: base angle 10, m_nAway 90 and a = 30 give 130 degrees, or -110
    // when reversed.
    const double dOffset = a + st.m_nAway;
    return DegreesToRadians(st.m_dBaseAngle + (st.m_bReverse ? -dOffset : dOffset));
}

PointF RayPoint(const ScaleRay& ray, double d)
{
    // d counts along the base line, not along the slope: slope 100 at d = 100 ends about 141 from
    // the centre.
    return PointAtF(ray.nAlong * d, d * ray.nRise / 100.0, ray.dPhi);
}

double RayDirection(const ScaleRay& ray)
{
    // At the opposite end the slope angle is mirrored: rise 100 with nAlong -1 gives 180 - 45 =
    // 135 degrees from dPhi.
    const double c = std::atan2((double)ray.nRise, 100.0);
    return ray.nAlong > 0 ? ray.dPhi + c : ray.dPhi + kPi - c;
}

ScaleLayout LayOutScale(const CGaugeSettings& st, int nLabelStep, int nNumberRadius)
{
    ScaleLayout layout;
    layout.ticks = IsPercent(st) ? PercentTicks(st) : IsGradient(st) ? GradientTicks(st, nNumberRadius) : DegreeTicks(st);
    layout.axisLines = AxisLines(st, nLabelStep);
    layout.crossingLines = CrossingLines(st, nLabelStep);
    layout.arcs = RangeArcs(st);
    layout.edgeLines = EdgeLines(st);
    return layout;
}

bool NumberRingCleared(const CGaugeSettings& st, int nLabelStep)
{
    return nLabelStep != 180 || (!IsPercent(st) && !IsGradient(st));
}

HRGN BuildNumberRing(const CGaugeSettings& st, int nNumberRadius, int nLabelStep)
{
    if (!NumberRingCleared(st, nLabelStep))
        return NULL;
    // The annulus from about n - 10.5 to n + 11.5.
    CGdiObj<HRGN> rgnRing(CreateDiscRgn(nNumberRadius + 11));
    CGdiObj<HRGN> rgnHole(CreateDiscRgn(nNumberRadius - 11));
    if (rgnRing == NULL || !Usable(CombineRgn(rgnRing, rgnRing, rgnHole, RGN_DIFF)))
        return NULL;
    if (nLabelStep == 180) {
        // Each bar passes through the centre and keeps two opposite spokes, so these five also
        // serve 210 to 330. Reversal needs no case of its own, as the spoke at -30 lies on the 150
        // bar. The base line gets no bar, since the full circle's numbers at 0 and 180 are written
        // there.
        for (int k = 30; k <= 150; k += 30) {
            CGdiObj<HRGN> rgnBar(CreateRingBar(st, k));
            if (rgnBar != NULL && !Usable(CombineRgn(rgnRing, rgnRing, rgnBar, RGN_DIFF)))
                return NULL;
        }
    }
    return rgnRing.Detach();
}
