// The gauge's right-click menu and the adjustments every menu gets as it opens.
#pragma once

#include <windows.h>

// WM_RBUTTONDOWN: the base-direction menu on the rotate handle, the main menu elsewhere.
void ShowGaugeMenu(HWND hwnd);
// WM_INITMENUPOPUP, for the pop-up being opened (nested ones included).
void AdjustPopupMenu(HWND hwnd, HMENU hmenu);
