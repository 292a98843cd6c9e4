// Arrow-key moves of the window and keyboard turns of the base line.
#pragma once

#include <windows.h>

// The next multiple of the step strictly beyond dAngle in the step's direction (positive turns
// clockwise on the screen), in [0, 360). The percent unit always steps by 3.6 degrees.
double KeyTurnAngle(double dAngle, int nStep, int nMeasureKind);

// Moves only the window; the centre is re-anchored at the next geometry change.
void MoveByKeys(HWND hwnd, int dx, int dy);
void RotateByKeys(HWND hwnd, int nStep);
