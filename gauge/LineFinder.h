// Finds a straight line in captured pixels: a drawn line or an edge between two colours that
// runs through the cursor, or within a few pixels of it, in about the expected direction.
#pragma once

#include <windows.h>

// Captured pixels, 0x00RRGGBB, rows top down. A non-zero mask byte marks a pixel that must not
// be looked at (one of the program's own windows, or off the screen).
struct PixelView {
    const DWORD* pPixels;
    const BYTE* pMasked;
    int nWidth;
    int nHeight;
};

struct LineSearch {
    double dCursorX;      // the cursor's pixel, in the view's coordinates
    double dCursorY;
    double dDirection;    // the expected direction, screen degrees
    double dTolerance;    // how far the line's direction may lie from it, degrees
    double dBackLimit;    // how far back against the direction the line is followed, pixels
};

struct FoundLine {
    bool bFound;
    double dDirection;    // screen degrees, within 90 of the expected direction
    double dOffset;       // the line's distance from the cursor, positive toward direction + 90
    double dFrom;         // where the line was seen, along it from the cursor's foot (dFrom < 0 < dTo)
    double dTo;
};

// How far a line is followed on either side of the cursor, and how near it must run.
constexpr int kLineReach = 120;
constexpr double kLineNearCursor = 4.0;

FoundLine FindLine(const PixelView& view, const LineSearch& search);

// The pixels FindLine may read for the search, in the search's coordinates: what a capture
// must hold.
RECT LineSearchArea(const LineSearch& search);

// The direction a line may have, in degrees off the centre-to-cursor direction at the distance
// d in pixels: the cursor's own pixel error there, and a margin for a vertex placed by hand.
double SnapTolerance(double d);
