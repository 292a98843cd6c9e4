// Geometry commands, and the steps around showing and closing the gauge.
#pragma once

#include <windows.h>

// Rebuilds the frame around the centre after a change of geometry or settings.
void RefreshLayout(HWND hwnd);
void ToggleReverse(HWND hwnd);
void SetBaseAngle(HWND hwnd, double dAngle);

// WM_DPICHANGED: the gauge is drawn anew at nDpi where the system suggests, its centre at the
// same place of the suggested rectangle; the radius keeps its 96-DPI units. A message without
// a rectangle, or with a DPI the platform never gives, changes nothing.
void ChangeDpi(HWND hwnd, int nDpi, const RECT* prcSuggested);

// Brings a gauge that was hidden back inside the screen.
void PrepareShow(HWND hwnd);
// Records the topmost state and where the centre is now, for the settings file.
void StoreClosingState(HWND hwnd);
bool ReadTopmost(HWND hwnd);
// Where the gauge's centre is on the screen.
POINT CentreOnScreen(HWND hwnd);
