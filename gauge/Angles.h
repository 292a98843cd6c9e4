// Screen directions are degrees clockwise from pointing right (y points down).
#pragma once

#include <windows.h>

#include "gauge/Settings.h"

constexpr double kPi = 3.141592653589793;

inline double DegreesToRadians(double d) { return d * kPi / 180.0; }

void NormalizeDegrees(int& a);
void NormalizeAngle(double& x);

// The angle as the user reads it under the gauge's direction rule, in [0, 360).
double DisplayAngle(const CGaugeSettings& s, double x);
int DisplayAngleInt(const CGaugeSettings& s, int a);

// A point at distance d along phi with side offset o (toward phi + 90; negated by bFlip).
// The D and Up forms take lengths already scaled to pixels.
POINT PointAt(int d, int o, bool bFlip, double phi);
POINT PointAtD(double d, double o, bool bFlip, double phi);
POINT PointAtUp(double d, double o, bool bFlip, double phi);

struct PointF { double x; double y; };
PointF PointAtF(double d, double o, double phi);
