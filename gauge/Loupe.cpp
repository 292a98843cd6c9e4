#include "gauge/Loupe.h"

#include <algorithm>

int LoupeZoomOf(UINT uRead)
{
    const int n = (int)uRead;
    return n >= 2 && n <= 16 ? n : kLoupeDefaultZoom;
}

namespace {

struct Span {
    LONG nFirst; // first screen pixel shown
    LONG nEnd;   // one past the last
    LONG nDest;  // where the first one goes in the window
};

// One axis: the cursor's cell starts at nCell, and cells fill the side both ways, the outer
// ones cut by the window's edge.
Span SpanAround(LONG nCursor, int nSide, int nZoom, LONG nCell)
{
    const LONG nBefore = (nCell + nZoom - 1) / nZoom;
    const LONG nAfter = (nSide - nCell - nZoom + nZoom - 1) / nZoom;
    return { nCursor - nBefore, nCursor + nAfter + 1, nCell - nBefore * nZoom };
}

// One axis of the placement: after the cursor, or before it where the monitor ends.
LONG PlaceAlong(LONG nCursor, int nSide, int nReach, LONG nLow, LONG nHigh)
{
    LONG nStart = nCursor + nReach;
    if (nStart + nSide > nHigh)
        nStart = nCursor + 1 - nReach - nSide;
    // A monitor too small for either side: the loupe stays on it.
    return std::max(nLow, std::min(nStart, nHigh - nSide));
}

} // namespace

LoupeView LoupeViewAt(POINT ptCursor, int nSide, int nZoom)
{
    const LONG nCell = (nSide - nZoom) / 2;
    const Span x = SpanAround(ptCursor.x, nSide, nZoom, nCell);
    const Span y = SpanAround(ptCursor.y, nSide, nZoom, nCell);
    LoupeView view;
    view.rcSource = { x.nFirst, y.nFirst, x.nEnd, y.nEnd };
    view.ptDest = { x.nDest, y.nDest };
    view.rcCell = { nCell, nCell, nCell + nZoom, nCell + nZoom };
    return view;
}

int LoupeReach(const RECT& rcSource, POINT ptCursor, int nGap, int nCursor)
{
    const LONG nExtent = std::max({ rcSource.right - ptCursor.x, ptCursor.x + 1 - rcSource.left,
                                    rcSource.bottom - ptCursor.y, ptCursor.y + 1 - rcSource.top });
    return std::max((int)nExtent + nGap, nCursor);
}

RECT PlaceLoupe(POINT ptCursor, int nSide, int nReach, const RECT& rcMonitor)
{
    const LONG x = PlaceAlong(ptCursor.x, nSide, nReach, rcMonitor.left, rcMonitor.right);
    const LONG y = PlaceAlong(ptCursor.y, nSide, nReach, rcMonitor.top, rcMonitor.bottom);
    return { x, y, x + nSide, y + nSide };
}
