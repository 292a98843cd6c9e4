// Directions on the screen as the tests work them out, apart from the program's own angle code.
#pragma once

#include <string>

// From a point to one dx, dy away, in degrees clockwise from pointing right: [0, 360).
double ScreenDegrees(int dx, int dy);
// The degrees as the gauge shows them with that many decimals.
std::wstring DegreesText(double dDegrees, int nDecimals);
