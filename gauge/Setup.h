// The steps that turn freshly loaded settings into a working gauge window.
#pragma once

#include <windows.h>

// The gauge's DPI, with the cursors and fonts for it; the frame is not rebuilt.
void SetGaugeDpi(HWND hwnd, int nDpi);

int MinRadiusOf(int nShapeKind);
void UpdateRayLength();
void ChooseKeyColours();

// Keeps m_ptOrigin 16 pixels (scaled to the gauge's DPI) inside the monitor (topmost) or work
// area nearest to it.
void ClampOriginToScreen();
RECT OriginBounds(POINT ptOrigin, bool bTopmost);
void ClampPointIntoRect(POINT& pt, const RECT& rc);
