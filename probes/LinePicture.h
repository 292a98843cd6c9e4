// Pictures of lines for the line finder, drawn the two ways lines reach a screen: anti-aliased
// from computed coverage, and aliased by GDI's own pens.
#pragma once

#include <windows.h>

#include <vector>

struct LinePicture {
    int nWidth;
    int nHeight;
    std::vector<DWORD> pixels; // 0x00RRGGBB, rows top down
};

LinePicture FlatPicture(int nWidth, int nHeight, DWORD rgb);
// Random colours, the same for the same seed.
LinePicture NoisePicture(int nWidth, int nHeight, unsigned uSeed);
// A line from (x0, y0) to (x1, y1) of the given width with square ends: every pixel (the unit
// square around its integer point) takes the colour by the share of it the line covers.
void DrawCoverageLine(LinePicture& pic, double x0, double y0, double x1, double y1, double dWidth, DWORD rgb);
// The same line by a GDI pen of that width, drawn into the picture through a DIB section.
void DrawGdiLine(LinePicture& pic, POINT ptFrom, POINT ptTo, int nWidth, DWORD rgb);
// Everything on the far side of the line through (x0, y0) along dDegrees (toward its +90 side)
// in another colour, with the border pixels mixed by coverage.
void FillHalfPlane(LinePicture& pic, double x0, double y0, double dDegrees, DWORD rgb);
// A point at distance d along dDegrees from (x, y), rounded to the pixel.
POINT PixelAlong(double x, double y, double dDegrees, double d);
