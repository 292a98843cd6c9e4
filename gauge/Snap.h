// A line found on the screen, and whether a cursor position lies on it toward the centre.
#pragma once

#include <windows.h>

// A line found on the screen, in screen pixels.
struct SnapLine {
    bool bValid;
    double x, y;          // the point of the line nearest the cursor it was searched for
    double dDirection;    // screen degrees
    double dFrom, dTo;    // the stretch seen, along the direction from (x, y)
};

// Screen degrees from the centre to the cursor.
double DirectionFromCentre(POINT ptCentre, POINT ptCursor);
// The direction the reading takes for the cursor with the gauge's centre at ptCentre: the
// line's, where the cursor lies on the stretch of it that was seen and it runs toward the
// centre. False for the plain reading.
bool SnappedDirection(const SnapLine& line, POINT ptCentre, POINT ptCursor, double& dDirection);
// How far the cursor has gone along the line since it was searched for.
double DistanceAlong(const SnapLine& line, POINT ptCursor);
