// The rotate handle (a circle mark) and the size handle (a square mark), drawn into the frame
// and kept as regions for the hit test, in centre-relative coordinates.
#pragma once

#include <windows.h>

#include <array>

#include "gauge/Parts.h"

// Centre of the circle mark: near the start of the base line, on the measuring side.
POINT TurnHandleCentre(const CGaugeSettings& s);
// Corners of the square mark at the scale's far edge, in drawing order.
std::array<POINT, 4> SizeHandleCorners(const CGaugeSettings& s);

// Each replaces its region in the drawing objects, deleting the previous one.
void DrawTurnHandle(HDC hdc, const GaugeParts& p);
void DrawSizeHandle(HDC hdc, const GaugeParts& p);
