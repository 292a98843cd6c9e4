#include "gauge/Angles.h"

#include <cmath>

// Rounding just short of one half (and of one) keeps exact halves on the lower pixel.
static const double kRoundNear = 0.49999999999;
static const double kRoundUp = 0.99999999999;

void NormalizeDegrees(int& a)
{
    while (a < 0)
        a += 360;
    while (a >= 360)
        a -= 360;
}

void NormalizeAngle(double& x)
{
    while (x < 0.0)
        x += 360.0;
    while (x >= 360.0)
        x -= 360.0;
}

// Whether the direction rule negates an angle of the scale; shared by both precisions.
template <typename T>
static bool NegatesAngle(const CGaugeSettings& s, T x)
{
    const bool bGradient = s.m_nMeasureKind == kMeasureGradient;
    if (s.m_bTurnAutomatic)
        return bGradient && x >= 90 && x < 270;
    switch (s.m_nTurnKind) {
    case 1:
        return s.m_bReverse;
    case 2:
        if (bGradient && x >= 90 && x < 270)
            return x <= 180;
        return x > 180;
    default:
        return !s.m_bReverse;
    }
}

double DisplayAngle(const CGaugeSettings& s, double x)
{
    if (NegatesAngle(s, x))
        x = -x;
    NormalizeAngle(x);
    return x;
}

int DisplayAngleInt(const CGaugeSettings& s, int a)
{
    if (NegatesAngle(s, a))
        a = -a;
    if (a < 0)
        a += 360 * ((-a - 1) / 360 + 1);
    else if (a >= 360)
        a %= 360;
    return a;
}

PointF PointAtF(double d, double o, double phi)
{
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    return { d * c - o * s, d * s + o * c };
}

static POINT RoundedPoint(double d, double o, bool bFlip, double phi, double dRound)
{
    const PointF p = PointAtF(d, bFlip ? -o : o, phi);
    return { (LONG)std::floor(p.x + dRound), (LONG)std::floor(p.y + dRound) };
}

POINT PointAt(int d, int o, bool bFlip, double phi) { return RoundedPoint(d, o, bFlip, phi, kRoundNear); }
POINT PointAtD(double d, double o, bool bFlip, double phi) { return RoundedPoint(d, o, bFlip, phi, kRoundNear); }
POINT PointAtUp(double d, double o, bool bFlip, double phi) { return RoundedPoint(d, o, bFlip, phi, kRoundUp); }
