// The window's outline and the off-screen frame of the static layers, and the paint over it.
#pragma once

#include <windows.h>

#include <array>

#include "gauge/Parts.h"

struct FrameParams {
    int nLabelStep;     // 10, 30 or 180 degrees between numbers
    int nNumberRadius;
};

FrameParams FrameParamsFor(int nShapeKind, int nRadius);

// Width of the strip kept along the straight edges.
int OutlineMargin(const CGaugeSettings& s);
// Corners of the polygon that cuts the disc to a quarter or half, centre-relative.
std::array<POINT, 4> OutlineCorners(const CGaugeSettings& s, const CGaugeGeometry& g);
HRGN BuildOutline(const CGaugeSettings& s, const CGaugeGeometry& g);

enum class FrameStatus {
    Drawn,
    NoBitmap,          // no frame bitmap of the box's size could be made
    Failed,            // a DC or a selection failed: the frame stays as it was
};

// Draws every static layer into the frame bitmap of the box's size (the one there is when it
// has that size already), with the centre at the geometry's client origin.
FrameStatus DrawFrame(const GaugeParts& p, const RECT& rcBox);

// The frame and the live layer over it, through the back buffer.
void PaintFrame(HDC hdc, const GaugeParts& p);
