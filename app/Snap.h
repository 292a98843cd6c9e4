// Snapping the reading to lines on the screen: the cursor's reading takes a line's direction,
// found in the screen's pixels after each paint and when the cursor rests, so that the search
// never holds back the plain reading.
#pragma once

#include <windows.h>

#include "gauge/LineFinder.h"

// Timer that runs the search once the cursor has rested.
constexpr UINT_PTR kSnapRestTimer = 30;

// A cursor position (client and screen) while snapping is on; true when it asked for a paint.
bool TrackCursorSnapping(HWND hwnd, POINT ptClient, POINT ptScreen);
// WM_TIMER of kSnapRestTimer.
void OnSnapRestTimer(HWND hwnd);
// After a paint, and when the cursor rested: looks for a line at the newest position, unless
// it was looked for there already.
void SearchNewestPosition(HWND hwnd);
// A copy came or went, or a window of this program opened: the list of windows the search
// never looks into is made anew.
void ForgetOwnWindows();
// WM_DISPLAYCHANGE.
void ScreenChanged();
// The menu's "Snap to lines".
void ToggleSnap(HWND hwnd);

// One search with its screen capture: the line through the cursor toward the centre (both in
// screen pixels) that the screen shows outside the program's own windows.
FoundLine SearchForLine(POINT ptCentre, POINT ptCursor);
