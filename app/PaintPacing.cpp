#include "app/PaintPacing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hook/Messages.h"

namespace {

const double kDefaultRefreshRate = 60.0;
// From this many positions per refresh on, the next one is due so soon that a paint waits for
// it: it then shows a position just taken instead of one up to a gap old.
const int kFastStream = 3;
const double kNever = std::numeric_limits<double>::infinity();

struct Pacing {
    double dPeriod = 1.0 / kDefaultRefreshRate;
    double dLastPaint = -kNever;
    double dLastPosition = -kNever;
    // When the loop began to wait for a position after the refresh ended.
    double dWaitSince = kNever;
    int nStreamed = 0;
    bool bPending = false;
};

Pacing g_pacing;

double Seconds()
{
    static LARGE_INTEGER freq = {};
    if (freq.QuadPart == 0)
        QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)freq.QuadPart;
}

DWORD Milliseconds(double dSeconds)
{
    return (DWORD)std::ceil(dSeconds * 1000.0);
}

PaintWait CurrentWait()
{
    const Pacing& p = g_pacing;
    if (!p.bPending)
        return { 0, false };
    return PaintWaitFor(Seconds() - p.dLastPaint, p.nStreamed, p.dLastPosition > p.dWaitSince, p.dPeriod);
}

// Positions that queued up while the paint was held: only the newest is worth taking. It is
// taken only from a row of positions at the head of the queue: a message between two comes in
// its place, as the copies' protocol relies on (a copy listed, a position, the copy unlisted).
void TakeNewestPosition(MSG* pmsg)
{
    MSG next;
    while (pmsg->message == WM_APP_MOUSEPOS && PeekMessageW(&next, NULL, 0, 0, PM_NOREMOVE)
           && next.message == WM_APP_MOUSEPOS && next.hwnd == pmsg->hwnd
           && PeekMessageW(&next, next.hwnd, WM_APP_MOUSEPOS, WM_APP_MOUSEPOS, PM_REMOVE)) {
        // A position from the hook itself is one the owner relays to the other copies.
        if (pmsg->wParam == 1)
            next.wParam = 1;
        *pmsg = next;
        g_pacing.nStreamed++;
    }
}

} // namespace

double RefreshRateOf(DWORD dwDisplayFrequency)
{
    return dwDisplayFrequency > 1 ? (double)dwDisplayFrequency : kDefaultRefreshRate;
}

PaintWait PaintWaitFor(double dSincePaint, int nStreamed, bool bAfterRefresh, double dPeriod)
{
    if (nStreamed == 0)
        return { 0, false };
    // Within the refresh positions only queue up: they wake nothing.
    if (dSincePaint < dPeriod)
        return { Milliseconds(dPeriod - dSincePaint), false };
    if (bAfterRefresh || nStreamed < kFastStream)
        return { 0, false };
    // As long as the stream's gap, the next position is awaited.
    const double dLeft = dPeriod + dPeriod / nStreamed - dSincePaint;
    return dLeft > 0 ? PaintWait{ Milliseconds(dLeft), true } : PaintWait{ 0, false };
}

void ReadRefreshRate(HWND hwnd)
{
    MONITORINFOEXW mi = {};
    mi.cbSize = sizeof(mi);
    DEVMODEW dm = {};
    dm.dmSize = sizeof(dm);
    const bool bRead = GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &mi)
        && EnumDisplaySettingsW(mi.szDevice, ENUM_CURRENT_SETTINGS, &dm);
    g_pacing.dPeriod = 1.0 / RefreshRateOf(bRead ? dm.dmDisplayFrequency : 0);
}

void NoteCursorPosition(bool bAsked)
{
    Pacing& p = g_pacing;
    const double dNow = Seconds();
    // A position within a refresh of the one before, or while a stream's paint is held.
    if ((p.bPending && p.nStreamed > 0) || dNow - p.dLastPosition < p.dPeriod)
        p.nStreamed++;
    p.dLastPosition = dNow;
    p.bPending = p.bPending || bAsked;
}

void NotePaint()
{
    Pacing& p = g_pacing;
    p.dLastPaint = Seconds();
    p.dWaitSince = kNever;
    p.nStreamed = 0;
    p.bPending = false;
}

BOOL GetPacedMessage(MSG* pmsg)
{
    for (;;) {
        const PaintWait wait = CurrentWait();
        if (wait.dwMs == 0) {
            if (!GetMessageW(pmsg, NULL, 0, 0))
                return FALSE;
            break;
        }
        // Sent and posted messages and input, in their order; paints wait.
        if (PeekMessageW(pmsg, NULL, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
            if (pmsg->message == WM_QUIT)
                return FALSE;
            break;
        }
        DWORD dwWake = QS_ALLINPUT & ~QS_PAINT;
        if (wait.bPositionsWake)
            g_pacing.dWaitSince = std::min(g_pacing.dWaitSince, Seconds());
        else
            dwWake &= ~QS_POSTMESSAGE;
        MsgWaitForMultipleObjectsEx(0, NULL, wait.dwMs, dwWake, MWMO_INPUTAVAILABLE);
    }
    TakeNewestPosition(pmsg);
    return TRUE;
}
