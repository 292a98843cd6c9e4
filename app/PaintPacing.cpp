#include "app/PaintPacing.h"

#include <cmath>
#include <limits>

namespace {

const double kDefaultRefreshRate = 60.0;

struct Pacing {
    double dPeriod = 1.0 / kDefaultRefreshRate;
    double dLastPaint = -std::numeric_limits<double>::infinity();
    double dLastPosition = -std::numeric_limits<double>::infinity();
    double dBetweenPositions = std::numeric_limits<double>::infinity();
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

DWORD PaintHold()
{
    const Pacing& p = g_pacing;
    if (!p.bPending)
        return 0;
    return PaintHoldFor(Seconds() - p.dLastPaint, p.dBetweenPositions, p.dPeriod);
}

} // namespace

double RefreshRateOf(DWORD dwDisplayFrequency)
{
    return dwDisplayFrequency > 1 ? (double)dwDisplayFrequency : kDefaultRefreshRate;
}

DWORD PaintHoldFor(double dSincePaint, double dBetweenPositions, double dPeriod)
{
    // A position after a pause starts a stream: it is painted at once.
    if (dBetweenPositions >= dPeriod || dSincePaint >= dPeriod)
        return 0;
    return (DWORD)std::ceil((dPeriod - dSincePaint) * 1000.0);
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
    p.dBetweenPositions = dNow - p.dLastPosition;
    p.dLastPosition = dNow;
    p.bPending = p.bPending || bAsked;
}

void NotePaint()
{
    g_pacing.dLastPaint = Seconds();
    g_pacing.bPending = false;
}

BOOL GetPacedMessage(MSG* pmsg)
{
    for (;;) {
        const DWORD dwHold = PaintHold();
        if (dwHold == 0)
            return GetMessageW(pmsg, NULL, 0, 0);
        // Sent and posted messages and input, in their order; paints wait.
        if (PeekMessageW(pmsg, NULL, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE))
            return pmsg->message != WM_QUIT;
        MsgWaitForMultipleObjectsEx(0, NULL, dwHold, QS_ALLINPUT & ~QS_PAINT, MWMO_INPUTAVAILABLE);
    }
}
