// Mouse messages of the gauge window: cursor shapes and the drags.
#pragma once

#include <windows.h>

// Mouse handlers read the cursor afresh rather than trusting the message's coordinates.
POINT CursorClientPos(HWND hwnd);

// WM_SETCURSOR; true when the gauge chose the cursor itself.
bool OnSetCursor(HWND hwnd, LPARAM lParam);
void OnMouseMove(HWND hwnd, WPARAM wParam);
void OnButtonDown(HWND hwnd, WPARAM wParam);
void OnButtonUp(HWND hwnd);
