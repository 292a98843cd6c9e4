// Input injected with SendInput, as the user gives it, and waiting for the gauge to take it.
#pragma once

#include <windows.h>

#include <initializer_list>

// Moves the cursor to the screen pixel (x, y) with an absolute move; returns once the position
// holds.
void MouseMoveTo(int x, int y);
// The one absolute move to (x, y), without waiting for anything.
void SendMouseMove(int x, int y);
// One button event: MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_MIDDLEUP and so on.
void MouseButton(DWORD dwFlags);
void KeyDown(WORD vk);
void KeyUp(WORD vk);
// Holds the modifiers, taps the key, lets go of everything in reverse order.
void TapKey(WORD vk, std::initializer_list<WORD> modifiers = {});

// Presses at ptFrom, moves in nSteps straight steps to ptTo and releases there, holding the
// modifiers throughout. Returns once the gauge has taken the release (its capture is gone).
bool DragWith(HWND hwnd, DWORD dwDown, DWORD dwUp, POINT ptFrom, POINT ptTo, int nSteps = 4,
              std::initializer_list<WORD> modifiers = {});

// The window that has the mouse capture, or the focus, in the thread of hwnd.
HWND CaptureOf(HWND hwnd);
HWND FocusOf(HWND hwnd);
// Makes hwnd the foreground window by clicking at a screen point on it, then parks the cursor
// far from it; true once it has focus.
bool ClickToFocus(HWND hwnd, POINT ptScreen);
