// Placing and shaping the gauge's window around its frame, and painting it.
#pragma once

#include <windows.h>

// Draws the frame anew and fits the window to it: placed around the centre, cut to the outline.
// A frame too large for a bitmap halves the radius while it exceeds half the screen.
void RebuildFrame(HWND hwnd);
void PaintGauge(HDC hdc);
// Records where the centre is on the screen now.
void AnchorOrigin(HWND hwnd);
