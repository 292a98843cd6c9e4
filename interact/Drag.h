// Dragging the gauge: moving the window, turning the base line, resizing and flipping the scale.
#pragma once

#include <windows.h>

// A vector from the centre, seen from the base line: u along it, w across it (positive on its
// clockwise side on the screen).
struct BaseVector {
    double u;
    double w;
};
BaseVector ToBaseFrame(int dx, int dy, double dBaseAngle);

// Snapping and keyboard turns step by 3.6 degrees (one percent) in the percent unit.
double AngleStepOf(int nMeasureKind, double dOtherwise);
// The angle brought into [0, 360) and rounded to the nearest step; 358 becomes 360.
double SnapAngle(double dAngle, int nMeasureKind);

// Radius for a cursor at dDistance from the centre (both in 96-DPI units), never below the
// shape's minimum.
int ResizeRadius(double dDistance, double dAnchor, int nShapeKind);
// Which side of the base line (and, for a quarter, which quadrant) the scale turns to.
struct ResizeSide {
    bool bReverse;
    int nAway;
};
ResizeSide ResizeSideFor(int nShapeKind, BaseVector v);

// The centre stays where the screen shows it while the frame is rebuilt around it.
void RedrawAroundCentre(HWND hwnd);

// pt in client coordinates throughout.
void BeginDrag(POINT pt, HWND hwnd, bool bCtrl);
// TRUE exactly when the step turned the gauge.
BOOL DragTo(POINT pt, HWND hwnd, BOOL bSnap);
void EndDrag(HWND hwnd);
