// The live layer drawn over the frame on every paint: the cursor marks on the rim and the value.
#pragma once

#include <windows.h>

#include "gauge/Parts.h"

#include "gauge/Angles.h"

// Offset of a mark from the base line, clockwise on the screen, in [0, 360): e is 0 for the
// cursor's direction and 180 for the opposite one.
double MarkOffset(double dMeasured, int e, bool bReverse);

// Whether the gauge shows a mark at offset g for pass e: g lies on the scale's arc and, for the
// gradient unit, outside the steep sectors.
bool MarkShown(const CGaugeSettings& st, double g, int e);

// Draws into the back buffer of a paint, whose origin is the window's client origin.
void DrawLiveLayer(HDC hdc, const GaugeParts& p);

// One anti-aliased line through GDI+, in the device context's logical coordinates.
void DrawLineSmooth(HDC hdc, const GaugeParts& p, COLORREF cr, PointF pt1, PointF pt2);
