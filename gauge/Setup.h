// Turning freshly loaded settings into a working gauge window.
#pragma once

#include <windows.h>

void SetUpWindow(HWND hwnd);

int MinRadiusOf(int nShapeKind);
void UpdateRayLength();
void ChooseKeyColours();

// Keeps m_ptOrigin 16 pixels inside the monitor (topmost) or work area nearest to it.
void ClampOriginToScreen();
RECT OriginBounds(POINT ptOrigin, bool bTopmost);
void ClampPointIntoRect(POINT& pt, const RECT& rc);

void ApplyLayeredStyle(HWND hwnd);
void ApplyLayeredAttributes(HWND hwnd);
