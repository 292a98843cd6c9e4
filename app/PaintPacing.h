// Paints that cursor positions ask for, paced to the display: while positions stream, at most
// one paint per refresh. The first position after a pause is painted at once and the last one
// of a stream always is; the message loop holds the gauge's paint back meanwhile, without a
// timer, so nothing runs while the cursor rests.
#pragma once

#include <windows.h>

// The refresh rate in Hz that the display settings give (0 and 1 mean the hardware's
// default, which is taken as 60).
double RefreshRateOf(DWORD dwDisplayFrequency);

struct PaintWait {
    DWORD dwMs; // 0: paint now
    bool bPositionsWake; // whether a posted position ends the wait
};
// What a pending paint still waits for, given the seconds since the last paint began, the
// positions of the stream taken since then (0 for the first one after a pause), whether one
// came while the loop waited for it after the refresh, and the refresh period in seconds.
PaintWait PaintWaitFor(double dSincePaint, int nStreamed, bool bAfterRefresh, double dPeriod);

// WM_CREATE and WM_DISPLAYCHANGE: the refresh rate of the monitor the gauge is on.
void ReadRefreshRate(HWND hwnd);
// A position arrived; bAsked tells whether it asked for a paint.
void NoteCursorPosition(bool bAsked);
// WM_PAINT began.
void NotePaint();
// GetMessageW for the program's loop: while the gauge's paint is held back, every other
// message still comes, in its order, and of positions queued one after another only the newest.
BOOL GetPacedMessage(MSG* pmsg);
