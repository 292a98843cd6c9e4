// The gauge's one scale. Its geometry stays in 96-DPI units (the radius, every drawing
// constant, threshold and font height); drawing, shaping and placing turn it into pixels at
// the DPI the frame is drawn at, the geometry's m_nDpi. Screen positions are pixels throughout.
#pragma once

#include <windows.h>

constexpr int kBaseDpi = 96;
// The highest DPI the platform gives a monitor: 500 %.
constexpr int kMaxDpi = 480;

// A length in 96-DPI units as pixels at nDpi, rounded half away from zero: 110 at 120 DPI
// (137.5) is 138, and -110 is -138, so that shapes stay symmetric about the centre.
int ToPixels(int nUnits, int nDpi);
// Unrounded, for points rounded once where they are placed.
double ToPixelsD(double dUnits, int nDpi);
// A length in pixels at nDpi, back in 96-DPI units (unrounded).
double ToUnits(double dPixels, int nDpi);

// The screen's DPI for this process: the primary monitor's, which the shell's icons follow.
int SystemDpi();
// What a window of this program gets on the monitor nearest pt: the monitor's own DPI from
// Windows 8.1 on, the system's before.
int DpiAtPoint(POINT pt);
int WindowDpi(HWND hwnd);

// A system metric (SM_CXCURSOR, SM_CXSMICON) as it is at nDpi.
int MetricForDpi(int nIndex, int nDpi);
