// The measured angle from the base line to the cursor, its text, and the copy of that text.
#pragma once

#include <windows.h>

#include "gauge/Settings.h"

// Size of the buffer FormatValue writes into, terminating zero included.
constexpr int kcchValueText = 64;

// Degrees in [0, 360) from the base line to the offset (dx, dy), counted in the scale's
// direction; +infinity for the centre itself.
double AngleToOffset(int dx, int dy, double dBaseAngle, bool bReverse);

// pt in the gauge's client coordinates; repaints only when the angle changed.
void TrackCursor(POINT pt, HWND hwnd);
// The same from where the cursor is now: after the centre or the base line changed without a
// move, which brings no position. A held reading stays.
void TrackCursorWhereItIs(HWND hwnd);
// The measured angle becomes v; repaints only when it changed.
void SetMeasured(double v, HWND hwnd);

// The measured angle of a screen direction, counted from the base line in the scale's direction.
double MeasuredOfDirection(const CGaugeSettings& s, double dScreenDegrees);
// The screen direction a measured angle reads: the cursor's, or the line's while snapped;
// false while there is no direction.
bool MeasuredDirection(const CGaugeSettings& s, double dMeasured, double& dScreenDegrees);

// The value text of the measured angle in the chosen unit: a number, "---" or "-".
void FormatValue(const CGaugeSettings& s, double dMeasured, wchar_t* pszText);

// Puts the value text on the clipboard, owned by hwnd; on failure the clipboard keeps what it had.
BOOL CopyValueToClipboard(HWND hwnd);
