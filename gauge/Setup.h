// The steps that turn freshly loaded settings into a working gauge window.
#pragma once

#include <windows.h>

// The drag cursors from the program module, the fonts of the numbers and the plate.
void LoadCursors(HINSTANCE hinst);
void CreateFonts();
// Whether the system offers SetLayeredWindowAttributes.
bool HasLayeredAttributes();

int MinRadiusOf(int nShapeKind);
void UpdateRayLength();
void ChooseKeyColours();

// Keeps m_ptOrigin 16 pixels inside the monitor (topmost) or work area nearest to it.
void ClampOriginToScreen();
RECT OriginBounds(POINT ptOrigin, bool bTopmost);
void ClampPointIntoRect(POINT& pt, const RECT& rc);

void ApplyLayeredStyle(HWND hwnd);
void ApplyLayeredAttributes(HWND hwnd);
