#include "gauge/Setup.h"

#include "gauge/Dpi.h"
#include "gauge/View.h"
#include "res/resource.h"

// At the size the system gives cursors at the gauge's DPI; the resource holds several sizes.
// At the system's own size the module's shared cursors serve, as LoadCursorW gives them; any
// other size is loaded for the gauge, which owns it.
static void LoadCursors(HINSTANCE hinst)
{
    static const WORD kSizeIds[8] = { IDC_SIZE_0, IDC_SIZE_22, IDC_SIZE_45, IDC_SIZE_67,
                                      IDC_SIZE_90, IDC_SIZE_112, IDC_SIZE_135, IDC_SIZE_157 };
    const int nSize = MetricForDpi(SM_CXCURSOR, g_view.m_nDpi);
    const bool bShared = nSize == GetSystemMetrics(SM_CXCURSOR);
    auto load = [hinst, nSize, bShared](WORD wId) {
        HCURSOR hcur = bShared ? LoadCursorW(hinst, MAKEINTRESOURCEW(wId))
                               : static_cast<HCURSOR>(LoadImageW(hinst, MAKEINTRESOURCEW(wId), IMAGE_CURSOR,
                                                                 nSize, nSize, LR_DEFAULTCOLOR));
        return hcur != NULL ? hcur : LoadCursorW(NULL, IDC_ARROW);
    };
    DestroyGaugeCursors(g_view);
    g_view.m_bCursorsOwned = !bShared;
    g_view.m_hcurTurn = load(IDC_TURN);
    g_view.m_hcurTurnPressed = load(IDC_TURN_PRESSED);
    for (int i = 0; i < 8; i++)
        g_view.m_hcurSize[i] = load(kSizeIds[i]);
}

// The drawing rules' heights, 12 and 14, at the gauge's DPI.
static void CreateFonts()
{
    CTessmarView& v = g_view;
    LOGFONTW lf = {};
    lf.lfHeight = -Px(12);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lstrcpynW(lf.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE);
    v.m_hfontNumber.Reset(CreateFontIndirectW(&lf));
    lf.lfHeight = -Px(14);
    v.m_lfValue = lf;
    v.m_hfontValue.Reset(CreateFontIndirectW(&v.m_lfValue));
}

void SetGaugeDpi(HWND hwnd, int nDpi)
{
    g_view.m_nDpi = nDpi;
    LoadCursors(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd, GWLP_HINSTANCE)));
    CreateFonts();
}

int MinRadiusOf(int nShapeKind)
{
    switch (nShapeKind) {
    case 90:
        return 68;
    case 180:
        return 50;
    default:
        return 74;
    }
}

void UpdateRayLength()
{
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    const int m = cx > cy ? cx : cy;
    const int n = g_view.m_nRadius + 16;
    int l = m > 0 ? (n / m + 1) * m : n;
    if (l < n)
        l = n;
    g_view.m_nRayLength = l;
}

void ChooseKeyColours()
{
    CTessmarView& v = g_view;
    const COLORREF crOthers[] = { v.m_crValue, v.m_crScale, v.m_crTurnFill, v.m_crTurnFrame,
                                  v.m_crSizeFill, v.m_crSizeFrame };
    auto taken = [&crOthers](COLORREF cr) {
        for (COLORREF crOther : crOthers)
            if (cr == crOther)
                return true;
        return false;
    };
    const int nStep = GetRValue(v.m_crBackground) >= 0x80 ? -1 : 1;
    int r = GetRValue(v.m_crBackground);
    COLORREF cr = v.m_crBackground;
    while (taken(cr)) {
        r = (r + nStep + 256) % 256;
        cr = RGB(r, GetGValue(v.m_crBackground), GetBValue(v.m_crBackground));
    }
    v.m_crKey = cr;
    const int g = GetGValue(cr);
    v.m_crLabel = RGB(GetRValue(cr), g >= 0x80 ? g - 1 : g + 1, GetBValue(cr));
}

static RECT PrimaryScreen()
{
    return { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
}

static bool QueryWorkArea(RECT& rc)
{
    return SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0) != FALSE;
}

RECT OriginBounds(POINT ptOrigin, bool bTopmost)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (GetMonitorInfoW(MonitorFromPoint(ptOrigin, MONITOR_DEFAULTTONEAREST), &mi))
        return bTopmost ? mi.rcMonitor : mi.rcWork;

    RECT rc = PrimaryScreen();
    if (bTopmost) {
        if (rc.right == 0 || rc.bottom == 0)
            QueryWorkArea(rc);
    } else if (!QueryWorkArea(rc)) {
        rc = PrimaryScreen();
    }
    return rc;
}

void ClampPointIntoRect(POINT& pt, const RECT& rc)
{
    if (pt.x > rc.right)
        pt.x = rc.right;
    if (pt.y > rc.bottom)
        pt.y = rc.bottom;
    if (pt.x < rc.left)
        pt.x = rc.left;
    if (pt.y < rc.top)
        pt.y = rc.top;
}

void ClampOriginToScreen()
{
    RECT rc = OriginBounds(g_view.m_ptOrigin, g_view.m_bTopmost);
    InflateRect(&rc, -Px(16), -Px(16));
    ClampPointIntoRect(g_view.m_ptOrigin, rc);
}
