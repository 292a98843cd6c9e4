#include "app/Snap.h"

#include <cmath>
#include <vector>

#include "app/Globals.h"
#include "gauge/Angles.h"
#include "gauge/LineFinder.h"
#include "gauge/ScreenCapture.h"
#include "gauge/Snap.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "window/Layout.h"

namespace {

// A search is made anew once the cursor has gone this far along the line it last found.
const double kResearchAlong = 32.0;
const UINT kRestMs = 100;
// The line must run on past the centre's own surroundings toward it.
const double kBackBeforeCentre = 6.0;

CScreenCapture g_capture;

// What the searches know: the line the last one found, where the cursor is and where the last
// search looked. Positions are followed here only while snapping is on.
struct SnapTrack {
    SnapLine line = {};
    bool bCursorKnown = false;
    POINT ptCursor = {};
    bool bSearched = false;
    POINT ptSearched = {};
    POINT ptSearchedCentre = {};
};
SnapTrack g_track;

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// The rest timer runs while the cursor moves; a tick that finds it where the last one did
// means it rested.
struct RestTimer {
    bool bRunning = false;
    POINT ptLastTick = {};
};
RestTimer g_rest;

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    return TRUE;
}

// The windows of this program and the gauges of the other copies. Listing them costs about as
// much as the capture itself: the list is kept for a while, and made anew when a copy came or
// went; where each of them is, and its shape, are read for every capture.
struct OwnWindowList {
    std::vector<HWND> windows;
    DWORD dwTaken = 0;
    bool bValid = false;
};
OwnWindowList g_own;
const DWORD kOwnWindowsMs = 250;

const std::vector<HWND>& OwnWindows()
{
    if (g_own.bValid && GetTickCount() - g_own.dwTaken < kOwnWindowsMs)
        return g_own.windows;
    g_own.windows.clear();
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&g_own.windows));
    for (HWND hwnd = NULL; (hwnd = FindWindowExW(NULL, hwnd, g_szWindowClass, NULL)) != NULL;)
        g_own.windows.push_back(hwnd);
    g_own.dwTaken = GetTickCount();
    g_own.bValid = true;
    return g_own.windows;
}

// The reading for the cursor at ptScreen from the line known now; true when it asked for a paint.
bool ApplyLine(HWND hwnd, POINT ptClient, POINT ptScreen, POINT ptCentre)
{
    CTessmarView& g = g_view;
    double v = AngleToOffset(ptClient.x - g.m_ptOriginClient.x, ptClient.y - g.m_ptOriginClient.y, g.m_dBaseAngle,
                             g.m_bReverse);
    double dDirection = 0.0;
    const bool bSnapped = SnappedDirection(g_track.line, ptCentre, ptScreen, dDirection);
    if (bSnapped)
        v = MeasuredOfDirection(g, dDirection);
    const bool bSign = bSnapped != g.m_bSnapped;
    g.m_bSnapped = bSnapped;
    g.m_dSnapDirection = dDirection;
    const bool bChanged = v != g_view.m_dMeasured;
    SetMeasured(v, hwnd);
    if (bSign)
        InvalidateRect(hwnd, NULL, FALSE);
    return bChanged || bSign;
}

} // namespace

FoundLine SearchForLine(POINT ptCentre, POINT ptCursor)
{
    const double d = std::hypot((double)(ptCursor.x - ptCentre.x), (double)(ptCursor.y - ptCentre.y));
    LineSearch search = { (double)ptCursor.x, (double)ptCursor.y, DirectionFromCentre(ptCentre, ptCursor),
                          SnapTolerance(d), d - kBackBeforeCentre };
    const FoundLine none = { false, 0.0, 0.0, 0.0, 0.0 };
    const RECT rc = LineSearchArea(search);
    if (d < 1.0 || !g_capture.Capture(rc, OwnWindows()))
        return none;
    const POINT ptOrigin = g_capture.Origin();
    search.dCursorX -= ptOrigin.x;
    search.dCursorY -= ptOrigin.y;
    return FindLine(g_capture.View(), search);
}

bool TrackCursorSnapping(HWND hwnd, POINT ptClient, POINT ptScreen)
{
    SnapTrack& s = g_track;
    s.bCursorKnown = true;
    s.ptCursor = ptScreen;
    bool bAsked = ApplyLine(hwnd, ptClient, ptScreen, CentreOnScreen(hwnd));
    const bool bSearchedHere = s.bSearched && SamePoint(s.ptSearched, ptScreen);
    if (bSearchedHere)
        return bAsked;
    // Along the line the reading does not change: a paint now and then keeps the search going.
    if (!bAsked && g_view.m_bSnapped && std::fabs(DistanceAlong(s.line, ptScreen)) > kResearchAlong) {
        InvalidateRect(hwnd, NULL, FALSE);
        bAsked = true;
    }
    // One timer for a whole stream of moves: setting it anew for each costs more than a search.
    if (!g_rest.bRunning)
        g_rest.bRunning = SetTimer(hwnd, kSnapRestTimer, kRestMs, NULL) != 0;
    return bAsked;
}

void OnSnapRestTimer(HWND hwnd)
{
    const SnapTrack& s = g_track;
    if (s.ptCursor.x != g_rest.ptLastTick.x || s.ptCursor.y != g_rest.ptLastTick.y) {
        g_rest.ptLastTick = s.ptCursor;
        return;
    }
    KillTimer(hwnd, kSnapRestTimer);
    g_rest.bRunning = false;
    SearchNewestPosition(hwnd);
}

void SearchNewestPosition(HWND hwnd)
{
    SnapTrack& s = g_track;
    if (!g_view.m_bSnap || g_view.m_bHeld || !s.bCursorKnown || !IsWindowVisible(hwnd))
        return;
    const POINT ptCentre = CentreOnScreen(hwnd);
    const POINT ptCursor = s.ptCursor;
    // A key may have moved the centre under a cursor at rest: the line is looked for anew then.
    if (!s.bSearched || !SamePoint(s.ptSearched, ptCursor) || !SamePoint(s.ptSearchedCentre, ptCentre)) {
        const FoundLine found = SearchForLine(ptCentre, ptCursor);
        const double r = DegreesToRadians(found.dDirection);
        s.line = { found.bFound, ptCursor.x - found.dOffset * std::sin(r), ptCursor.y + found.dOffset * std::cos(r),
                   found.dDirection, found.dFrom, found.dTo };
        s.bSearched = true;
        s.ptSearched = ptCursor;
        s.ptSearchedCentre = ptCentre;
    }
    // Also after a turn, which re-read the cursor without the line.
    POINT ptClient = ptCursor;
    ScreenToClient(hwnd, &ptClient);
    ApplyLine(hwnd, ptClient, ptCursor, ptCentre);
}

void ForgetOwnWindows()
{
    g_own.bValid = false;
}

void ScreenChanged()
{
    g_capture.ScreenChanged();
}

void ToggleSnap(HWND hwnd)
{
    SnapTrack& s = g_track;
    g_view.m_bSnap = !g_view.m_bSnap;
    s.line.bValid = false;
    s.bSearched = false;
    KillTimer(hwnd, kSnapRestTimer);
    g_rest.bRunning = false;
    // Positions are followed for snapping only while it is on: the reading starts from where
    // the cursor is now.
    s.bCursorKnown = GetCursorPos(&s.ptCursor) != FALSE;
    if (s.bCursorKnown) {
        POINT ptClient = s.ptCursor;
        ScreenToClient(hwnd, &ptClient);
        ApplyLine(hwnd, ptClient, s.ptCursor, CentreOnScreen(hwnd));
    }
    if (g_view.m_bSnap)
        SearchNewestPosition(hwnd);
}
