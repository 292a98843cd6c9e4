#include "gauge/Value.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>

#include "gauge/Angles.h"
#include "gauge/View.h"

// Degrees: far below what two directions from the centre to different pixels can differ by.
static const double kOnBaseLine = 1e-10;

double AngleToOffset(int dx, int dy, double dBaseAngle, bool bReverse)
{
    if (dx == 0 && dy == 0)
        return std::numeric_limits<double>::infinity();
    const double dBeta = DegreesToRadians(dBaseAngle);
    const double u = dx * std::cos(dBeta) + dy * std::sin(dBeta);
    double w = dy * std::cos(dBeta) - dx * std::sin(dBeta);
    if (bReverse)
        w = -w;
    double v = std::atan2(w, u) * 180.0 / kPi;
    // On the base line up to the rounding of the sines: exactly 0, or a direction rule that
    // negates it would read 360.
    if (std::fabs(v) < kOnBaseLine)
        v = 0.0;
    NormalizeAngle(v);
    return v;
}

void TrackCursor(POINT pt, HWND hwnd)
{
    const CTessmarView& v = g_view;
    SetMeasured(AngleToOffset(pt.x - v.m_ptOriginClient.x, pt.y - v.m_ptOriginClient.y, v.m_dBaseAngle, v.m_bReverse),
                hwnd);
}

void SetMeasured(double dAngle, HWND hwnd)
{
    CTessmarView& v = g_view;
    // Two infinities compare equal: a second report at the centre does not repaint.
    if (dAngle == v.m_dMeasured)
        return;
    v.m_dMeasured = dAngle;
    // No erase and no immediate update: a burst of moves is painted once the queue is empty.
    InvalidateRect(hwnd, NULL, FALSE);
}

double MeasuredOfDirection(const CGaugeSettings& s, double dScreenDegrees)
{
    double v = s.m_bReverse ? s.m_dBaseAngle - dScreenDegrees : dScreenDegrees - s.m_dBaseAngle;
    NormalizeAngle(v);
    return v;
}

bool MeasuredDirection(const CGaugeSettings& s, double dMeasured, double& dScreenDegrees)
{
    if (!std::isfinite(dMeasured))
        return false;
    dScreenDegrees = s.m_bReverse ? s.m_dBaseAngle - dMeasured : s.m_dBaseAngle + dMeasured;
    NormalizeAngle(dScreenDegrees);
    return true;
}

void TrackCursorWhereItIs(HWND hwnd)
{
    POINT pt;
    if (g_view.m_bHeld || !GetCursorPos(&pt) || !ScreenToClient(hwnd, &pt))
        return;
    // The plain reading until the search after the next paint finds the line again.
    if (g_view.m_bSnapped) {
        g_view.m_bSnapped = false;
        InvalidateRect(hwnd, NULL, FALSE);
    }
    TrackCursor(pt, hwnd);
}

// The gradient scale reads only directions within 45 degrees of the base line or its opposite.
static bool SlopeReadable(double dRaw)
{
    return dRaw <= 45.0 || (dRaw >= 135.0 && dRaw <= 225.0) || dRaw >= 315.0;
}

static void FormatDecimals(wchar_t* pszText, int nDecimals, double d)
{
    swprintf(pszText, kcchValueText, L"%.*f", nDecimals, d);
}

// A direction just short of the base line rounds up to a full turn, which is the base line:
// such a text reads zero instead.
static void FormatPartOfTurn(wchar_t* pszText, int nDecimals, double d, double dFullTurn)
{
    FormatDecimals(pszText, nDecimals, d);
    if (std::wcstod(pszText, nullptr) >= dFullTurn)
        FormatDecimals(pszText, nDecimals, 0.0);
}

void FormatValue(const CGaugeSettings& s, double dMeasured, wchar_t* pszText)
{
    if (!std::isfinite(dMeasured)) {
        lstrcpynW(pszText, L"---", kcchValueText);
        return;
    }
    // Adding zero turns a negated zero into a plain one, so no unit ever shows "-0".
    const double x = DisplayAngle(s, dMeasured) + 0.0;
    switch (s.m_nMeasureKind) {
    case kMeasureDegreesMinutes: {
        int n = (int)std::floor(x * 60.0 + 0.5);
        if (n >= 360 * 60)
            n = 0;
        const int d = n / 60;
        swprintf(pszText, kcchValueText, L"%d-%02d", d, n - 60 * d);
        break;
    }
    case kMeasureRadians:
        FormatPartOfTurn(pszText, s.m_nDecimalRadian, x * kPi / 180.0, 2.0 * kPi);
        break;
    case kMeasurePercent:
        FormatPartOfTurn(pszText, s.m_nDecimalPercent, x / 3.6, 100.0);
        break;
    case kMeasureGradient:
        // The tiny addition keeps a level slope, even one a rounding error below zero, unsigned.
        if (SlopeReadable(dMeasured))
            FormatDecimals(pszText, s.m_nDecimalGrad, std::tan(x * kPi / 180.0) * 10.0 + 1e-14);
        else
            lstrcpynW(pszText, L"-", kcchValueText);
        break;
    default:
        FormatPartOfTurn(pszText, s.m_nDecimalDegree, x, 360.0);
        break;
    }
}

// The memory is filled before the clipboard is opened, so the clipboard is held only briefly
// and a failed allocation never touches it.
static HGLOBAL GlobalCopyOf(const wchar_t* pszText)
{
    const size_t cb = (std::wcslen(pszText) + 1) * sizeof(wchar_t);
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, cb);
    if (hMem == NULL)
        return NULL;
    void* p = GlobalLock(hMem);
    if (p == NULL) {
        GlobalFree(hMem);
        return NULL;
    }
    std::memcpy(p, pszText, cb);
    GlobalUnlock(hMem);
    return hMem;
}

BOOL CopyValueToClipboard(HWND hwnd)
{
    wchar_t szText[kcchValueText];
    FormatValue(g_view, g_view.m_dMeasured, szText);
    HGLOBAL hMem = GlobalCopyOf(szText);
    if (hMem == NULL)
        return FALSE;
    // Without an owner window the system refuses the data after EmptyClipboard.
    if (!OpenClipboard(hwnd)) {
        GlobalFree(hMem);
        return FALSE;
    }
    // Once set, the memory belongs to the clipboard.
    const bool bSet = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, hMem) != NULL;
    if (!bSet)
        GlobalFree(hMem);
    CloseClipboard();
    return bSet ? TRUE : FALSE;
}
