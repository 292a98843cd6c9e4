// Cursor positions from the hook, or relayed by the copy that owns it.
#pragma once

#include <windows.h>

// WM_APP_MOUSEPOS: relays when it came from the hook (wParam 1), then tracks the cursor.
void OnMousePos(HWND hwnd, WPARAM wParam, LPARAM lParam);
