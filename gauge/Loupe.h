// The loupe: a small window beside the cursor with the screen around it magnified. Its
// geometry, apart from the window that shows it; it is switched on and zoomed by the settings.
#pragma once

#include <windows.h>

constexpr int kLoupeDefaultZoom = 4;
// The window's side at 96 DPI; it scales with the display.
constexpr int kLoupeSide = 160;

// The zoom a settings file's value gives: 2 to 16 as they are, anything else the default.
int LoupeZoomOf(UINT uRead);

// Where the screen's pixels go in the loupe. The cursor's pixel becomes the cell of nZoom
// pixels nearest the window's middle; rcSource is every screen pixel that shows, the cursor's
// among them, and ptDest the client point its top-left pixel goes to (left of or above the
// window where cells are cut by its edge).
struct LoupeView {
    RECT rcSource;
    POINT ptDest;
    RECT rcCell; // the cursor's pixel, in client coordinates
};
LoupeView LoupeViewAt(POINT ptCursor, int nSide, int nZoom);

// How far the loupe's near corner stays from the cursor's pixel on both axes: past every shown
// pixel by nGap, and no nearer than the cursor's picture (nCursor pixels).
int LoupeReach(const RECT& rcSource, POINT ptCursor, int nGap, int nCursor);

// The window's rectangle on the screen: nReach below and right of the cursor, so that it
// covers neither the pixels it shows nor the cursor; on the other side of the cursor where the
// monitor's right or bottom edge leaves no room; always within rcMonitor.
RECT PlaceLoupe(POINT ptCursor, int nSide, int nReach, const RECT& rcMonitor);
