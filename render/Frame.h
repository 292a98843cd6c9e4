// The window's outline, the off-screen frame of the static layers, and the paint.
#pragma once

#include <windows.h>

#include <array>

struct FrameParams {
    int nLabelStep;     // 10, 30 or 180 degrees between numbers
    int nNumberRadius;
};

FrameParams FrameParamsFor(int nShapeKind, int nRadius);

// Width of the strip kept along the straight edges.
int OutlineMargin();
// Corners of the polygon that cuts the disc to a quarter or half, centre-relative.
std::array<POINT, 4> OutlineCorners();
HRGN BuildOutline();

void RebuildFrame(HWND hwnd);
void PaintGauge(HDC hdc);
void AnchorOrigin(HWND hwnd);
