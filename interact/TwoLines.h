// Measuring between two lines: the centre onto the vertex, the base line onto the first line,
// and a reading held while the cursor leaves the second.
#pragma once

#include <windows.h>

// The base angle, in [0, 360), of the direction (dx, dy) from the centre.
double BaseAngleToward(int dx, int dy);

// Moves the window as a move drag does, so that the centre is on the cursor's pixel.
void CentreToCursor(HWND hwnd);
// Turns the base line toward the cursor as the turn handle does; nothing with the cursor on
// the centre.
void BaseToCursor(HWND hwnd);

void ToggleHold(HWND hwnd);
// The reading follows the cursor again, when it was held: the gauge was moved or turned.
void LetReadingFollow(HWND hwnd);
