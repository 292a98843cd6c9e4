// Paints that cursor positions ask for, paced to the display: while positions stream, at most
// one paint per refresh. The first position after a pause is painted at once and the last one
// of a stream always is; the message loop holds the gauge's paint back meanwhile, without a
// timer, so nothing runs while the cursor rests.
#pragma once

#include <windows.h>

// The refresh rate in Hz that the display settings give (0 and 1 mean the hardware's
// default, which is taken as 60).
double RefreshRateOf(DWORD dwDisplayFrequency);
// Milliseconds the pending paint must still wait, given the seconds since the last paint
// began, the seconds between the two latest positions and the refresh period in seconds.
DWORD PaintHoldFor(double dSincePaint, double dBetweenPositions, double dPeriod);

// WM_CREATE and WM_DISPLAYCHANGE: the refresh rate of the monitor the gauge is on.
void ReadRefreshRate(HWND hwnd);
// A position arrived; bAsked tells whether it asked for a paint.
void NoteCursorPosition(bool bAsked);
// WM_PAINT began.
void NotePaint();
// GetMessageW for the program's loop: while the gauge's paint is held back, every other
// message still comes, in its order.
BOOL GetPacedMessage(MSG* pmsg);
