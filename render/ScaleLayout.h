// What the scale draws, as plain data: the plain and the smooth drawing both draw from it.
#pragma once

#include <windows.h>

#include "gauge/Parts.h"

#include <vector>

#include "gauge/Angles.h"

// Radius of the disc that clears the middle of the scale, and of the range arcs on its rim.
constexpr int kCentreRadius = 19;

// A line of the scale from the centre outward. At length d it reaches the point that lies
// nAlong * d along direction dPhi and d * nRise / 100 to its clockwise side: nRise is 0 for a
// line in direction dPhi itself, and the percent slope against the base line for a slope line.
struct ScaleRay {
    double dPhi;
    int nAlong;  // 1, or -1 for the base line's opposite direction
    int nRise;
};

// One class of ticks: its lines and the radius inside which the class is not seen.
struct TickClass {
    std::vector<ScaleRay> rays;
    int nInnerRadius;
};

// An arc of the centre circle, clockwise on the screen from dTo over dSweep degrees; the plain
// drawing runs it counter-clockwise from dFrom to dTo.
struct RangeArc {
    double dFrom;
    double dTo;
    double dSweep;
};

// Everything of the scale but the number ring, in drawing order.
struct ScaleLayout {
    std::vector<TickClass> ticks;        // the last class is cleared by the centre disc alone
    std::vector<ScaleRay> axisLines;     // drawn through the centre, then cut by the ring
    std::vector<ScaleRay> crossingLines; // drawn after the ring, crossing it
    std::vector<RangeArc> arcs;
    std::vector<ScaleRay> edgeLines;
};

// Screen direction in radians of scale offset a (degrees from the base line).
double ScaleDirection(const CGaugeSettings& st, double a);
// The unrounded point of a line at length d (pixels).
PointF RayPoint(const ScaleRay& ray, double d);
// The direction in radians in which the line runs.
double RayDirection(const ScaleRay& ray);

ScaleLayout LayOutScale(const CGaugeSettings& st, int nLabelStep, int nNumberRadius);

// Whether the number ring is blank; a step of 180 leaves percent and gradient scales alone.
bool NumberRingCleared(const CGaugeSettings& st, int nLabelStep);
// The blank ring for the numbers, with the bars that keep the 30-degree spokes at step 180;
// NULL when the ring stays or cannot be built. The caller owns the region.
HRGN BuildNumberRing(const CGaugeSettings& st, int nNumberRadius, int nLabelStep);
