// Cursor positions from the hook, or relayed by the copy that owns it.
#pragma once

#include <windows.h>

// Turns a physical screen point into this window's own screen coordinates, which differ on a
// scaled display; left as it is where the system has no such conversion.
void PhysicalToLogical(HWND hwnd, POINT& pt);

// WM_APP_MOUSEPOS: relays when it came from the hook (wParam 1), then tracks the cursor.
void OnMousePos(HWND hwnd, WPARAM wParam, LPARAM lParam);
