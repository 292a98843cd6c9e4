// The loupe's picture: the screen's pixels magnified, the crosshair on the cursor's pixel and
// the measured direction through it.
#pragma once

#include <windows.h>

#include "gauge/Loupe.h"

// Where no screen pixel can be shown: past the screen's edge, or where the loupe itself stood.
constexpr COLORREF kLoupeBlank = RGB(64, 64, 64);
constexpr COLORREF kLoupeCrossCore = RGB(0, 0, 0);
constexpr COLORREF kLoupeHalo = RGB(255, 255, 255);

// Copies view.rcSource from the screen into hdcCapture (at least as large), one pixel for one,
// with the part outside rcScreen and the part under rcHidden (the loupe's own window, or an
// empty rectangle) left kLoupeBlank. False when nothing could be read.
bool CaptureLoupeSource(HDC hdcCapture, const LoupeView& view, const RECT& rcScreen, const RECT& rcHidden);

// Draws the captured pixels into hdc, nSide square, nZoom pixels to each, then the direction
// (screen degrees clockwise from pointing right, or not finite for none) in crLine and the
// crosshair, both kept off the cursor's pixel.
void DrawLoupe(HDC hdc, HDC hdcCapture, const LoupeView& view, int nSide, int nZoom, double dDirection,
               COLORREF crLine);
