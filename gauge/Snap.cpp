#include "gauge/Snap.h"

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/LineFinder.h"

double DirectionFromCentre(POINT ptCentre, POINT ptCursor)
{
    return std::atan2((double)(ptCursor.y - ptCentre.y), (double)(ptCursor.x - ptCentre.x)) * 180.0 / kPi;
}

double DistanceAlong(const SnapLine& line, POINT ptCursor)
{
    const double r = DegreesToRadians(line.dDirection);
    return (ptCursor.x - line.x) * std::cos(r) + (ptCursor.y - line.y) * std::sin(r);
}

bool SnappedDirection(const SnapLine& line, POINT ptCentre, POINT ptCursor, double& dDirection)
{
    if (!line.bValid || (ptCursor.x == ptCentre.x && ptCursor.y == ptCentre.y))
        return false;
    const double r = DegreesToRadians(line.dDirection);
    const double dx = ptCursor.x - line.x, dy = ptCursor.y - line.y;
    const double dAlong = dx * std::cos(r) + dy * std::sin(r);
    const double dAcross = -dx * std::sin(r) + dy * std::cos(r);
    // As near as the search takes lines, and on the stretch it saw.
    if (std::fabs(dAcross) > kLineNearCursor || dAlong < line.dFrom || dAlong > line.dTo)
        return false;
    const double dCentre = DirectionFromCentre(ptCentre, ptCursor);
    const double dDistance = std::hypot((double)(ptCursor.x - ptCentre.x), (double)(ptCursor.y - ptCentre.y));
    // The line either way round: the way that points away from the centre.
    double dOff = std::remainder(line.dDirection - dCentre, 360.0);
    double dLine = line.dDirection;
    if (std::fabs(dOff) > 90.0) {
        dOff = std::remainder(dOff + 180.0, 360.0);
        dLine += 180.0;
    }
    if (std::fabs(dOff) > SnapTolerance(dDistance))
        return false;
    dDirection = dLine;
    NormalizeAngle(dDirection);
    return true;
}
