// The steps that turn freshly loaded settings into a working gauge window.
#pragma once

#include <windows.h>

// The gauge's DPI, with the cursors and fonts for it; the frame is not rebuilt.
void SetGaugeDpi(HWND hwnd, int nDpi);

// The face and character set of the numbers and the value for a user interface language.
void ChooseGaugeFace(LOGFONTW& lf, LANGID langUi);

int MinRadiusOf(int nShapeKind);
void UpdateRayLength();
void ChooseKeyColours();

// Keeps m_ptOrigin 16 pixels (scaled to the gauge's DPI) inside the monitor (topmost) or work
// area nearest to it.
void ClampOriginToScreen();
RECT OriginBounds(POINT ptOrigin, bool bTopmost);
void ClampPointIntoRect(POINT& pt, const RECT& rc);
