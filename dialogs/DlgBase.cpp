#include "dialogs/DlgBase.h"

#include "gauge/Dpi.h"
#include "gauge/TrayIcons.h"
#include "gauge/View.h"

HINSTANCE g_hInst = NULL;
wchar_t g_szTitle[100];
POINT g_ptMenu = { 0, 0 };

CDlgBase::~CDlgBase()
{
    if (m_hIcon != NULL)
        DestroyIcon(m_hIcon);
}

void CDlgBase::SetSmallIcon(HWND hDlg)
{
    const WORD wId = g_trayIcons[0].wIconIds[g_view.m_nIconIndex];
    const int nSize = MetricForDpi(SM_CXSMICON, WindowDpi(hDlg));
    HICON hIcon = static_cast<HICON>(
        LoadImageW(g_hInst, MAKEINTRESOURCEW(wId), IMAGE_ICON, nSize, nSize, LR_DEFAULTCOLOR));
    SendMessageW(hDlg, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    if (m_hIcon != NULL)
        DestroyIcon(m_hIcon);
    m_hIcon = hIcon;
}

std::wstring LoadText(UINT uId)
{
    // With no buffer, LoadStringW hands out the resource's own text, which has no terminator.
    const wchar_t* pch = NULL;
    const int nLength = LoadStringW(g_hInst, uId, reinterpret_cast<LPWSTR>(&pch), 0);
    return nLength > 0 ? std::wstring(pch, nLength) : std::wstring();
}

RECT WorkAreaAt(POINT pt)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (GetMonitorInfoW(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &mi))
        return mi.rcWork;
    RECT rc = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

RECT PlaceRectAtPoint(const RECT& rcWindow, POINT pt, const RECT& rcWork)
{
    RECT r = rcWindow;
    OffsetRect(&r, pt.x - r.left, pt.y - (r.top + r.bottom) / 2);
    if (r.right > rcWork.right)
        OffsetRect(&r, rcWork.right - r.right, 0);
    if (r.bottom > rcWork.bottom)
        OffsetRect(&r, 0, rcWork.bottom - r.bottom);
    if (r.left < rcWork.left)
        OffsetRect(&r, rcWork.left - r.left, 0);
    if (r.top < rcWork.top)
        OffsetRect(&r, 0, rcWork.top - r.top);
    return r;
}

void PlaceAtMenuPoint(HWND hDlg)
{
    RECT rc;
    if (!GetWindowRect(hDlg, &rc))
        return;
    const RECT r = PlaceRectAtPoint(rc, g_ptMenu, WorkAreaAt(g_ptMenu));
    MoveWindow(hDlg, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}
