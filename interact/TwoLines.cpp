#include "interact/TwoLines.h"

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "interact/Drag.h"

namespace {

POINT CursorInClient(HWND hwnd)
{
    POINT pt = { 0, 0 };
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    return pt;
}

} // namespace

double BaseAngleToward(int dx, int dy)
{
    double dBase = std::atan2((double)dy, (double)dx) * 180.0 / kPi;
    NormalizeAngle(dBase);
    return dBase;
}

// As a move drag places the window, but leaving the focus where it is.
void CentreToCursor(HWND hwnd)
{
    POINT ptCursor;
    GetCursorPos(&ptCursor);
    SetWindowPos(hwnd, NULL, ptCursor.x - g_view.m_ptOriginClient.x, ptCursor.y - g_view.m_ptOriginClient.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
    TrackCursorWhereItIs(hwnd);
}

void BaseToCursor(HWND hwnd)
{
    const POINT pt = CursorInClient(hwnd);
    const int dx = pt.x - g_view.m_ptOriginClient.x;
    const int dy = pt.y - g_view.m_ptOriginClient.y;
    if (dx == 0 && dy == 0)
        return;
    LetReadingFollow(hwnd);
    // Snapped, the base takes the line's own direction rather than the cursor pixel's.
    g_view.m_dBaseAngle = g_view.m_bSnapped ? g_view.m_dSnapDirection : BaseAngleToward(dx, dy);
    RedrawAroundCentre(hwnd);
    TrackCursorWhereItIs(hwnd);
}

void ToggleHold(HWND hwnd)
{
    g_view.m_bHeld = !g_view.m_bHeld;
    // The plate's sign of a held reading is part of the frame.
    RedrawAroundCentre(hwnd);
    if (!g_view.m_bHeld)
        TrackCursorWhereItIs(hwnd);
}

void LetReadingFollow(HWND hwnd)
{
    if (g_view.m_bHeld)
        ToggleHold(hwnd);
}
