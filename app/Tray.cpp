#include "app/Tray.h"

#include "app/Records.h"
#include "dialogs/DlgBase.h"
#include "gauge/TrayIcons.h"
#include "hook/Messages.h"
#include "res/resource.h"

PFN_ShellNotifyIcon g_pfnShellNotifyIcon = Shell_NotifyIconW;
int g_nTrayState = -1;

BOOL NotifyTray(HWND hwnd, HICON hIcon, DWORD dwMessage, UINT uID, const wchar_t* pszTip)
{
    NOTIFYICONDATAW nid = {};
    nid.cbSize = kcbNotifyRecord;
    nid.hWnd = hwnd;
    nid.uID = uID;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = WM_APP_TRAYICON;
    nid.hIcon = hIcon;
    if (pszTip != NULL)
        lstrcpynW(nid.szTip, pszTip, ARRAYSIZE(nid.szTip));
    const BOOL bDone = g_pfnShellNotifyIcon(dwMessage, &nid);
    if (hIcon != NULL)
        DestroyIcon(hIcon);
    return bDone;
}

BOOL ShowTrayBalloon(HWND hwnd, const wchar_t* pszText)
{
    NOTIFYICONDATAW nid = {};
    nid.cbSize = kcbNotifyRecord;
    nid.hWnd = hwnd;
    nid.uID = kTrayIconId;
    nid.uFlags = NIF_INFO;
    lstrcpynW(nid.szInfo, pszText, ARRAYSIZE(nid.szInfo));
    lstrcpynW(nid.szInfoTitle, g_szTitle, ARRAYSIZE(nid.szInfoTitle));
    nid.dwInfoFlags = NIIF_WARNING;
    return g_pfnShellNotifyIcon(NIM_MODIFY, &nid);
}

void AddTrayIcon(HWND hwnd, int nIconIndex)
{
    NotifyTray(hwnd, NULL, NIM_ADD, kTrayIconId, NULL);
    ModifyTrayIcon(hwnd, nIconIndex, 0);
    g_nTrayState = 0;
}

BOOL ModifyTrayIcon(HWND hwnd, int nIconIndex, int nState)
{
    const TrayIconRecord& rec = g_trayIcons[nState];
    wchar_t szTip[128];
    if (LoadStringW(g_hInst, rec.uTipId, szTip, ARRAYSIZE(szTip)) <= 0)
        szTip[0] = L'\0';
    // The shell shows small icons at the system's DPI.
    const int nSize = GetSystemMetrics(SM_CXSMICON);
    HICON hIcon = static_cast<HICON>(LoadImageW(g_hInst, MAKEINTRESOURCEW(rec.wIconIds[nIconIndex]),
                                                IMAGE_ICON, nSize, nSize, LR_DEFAULTCOLOR));
    return NotifyTray(hwnd, hIcon, NIM_MODIFY, rec.uID, szTip);
}

BOOL DeleteTrayIcon(HWND hwnd)
{
    const BOOL bDone = NotifyTray(hwnd, NULL, NIM_DELETE, kTrayIconId, NULL);
    g_nTrayState = -1;
    return bDone;
}

// Sub-menu 0 at the cursor, its bottom edge there, with the useful one of show and hide as
// the default item.
static void TrackTrayMenu(HWND hwnd)
{
    GetCursorPos(&g_ptMenu);
    SetForegroundWindow(hwnd);
    HMENU hmenu = LoadMenuW(g_hInst, MAKEINTRESOURCEW(IDR_POPUP));
    if (hmenu == NULL)
        return;
    if (HMENU hsub = GetSubMenu(hmenu, 0)) {
        SetMenuDefaultItem(hsub, IsWindowVisible(hwnd) ? ID_HIDE : ID_SHOW, FALSE);
        TrackPopupMenu(hsub, TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, g_ptMenu.x, g_ptMenu.y, 0, hwnd,
                       NULL);
    }
    DestroyMenu(hmenu);
    // Lets the menu close properly when the user clicks elsewhere.
    PostMessageW(hwnd, WM_NULL, 0, 0);
}

bool OnTrayMouse(HWND hwnd, LPARAM lParam)
{
    switch ((UINT)lParam) {
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetForegroundWindow(GetLastActivePopup(hwnd));
        return true;
    case WM_LBUTTONDBLCLK:
        PostMessageW(hwnd, WM_COMMAND, IsWindowVisible(hwnd) ? ID_HIDE : ID_SHOW, 0);
        PostMessageW(hwnd, WM_NULL, 0, 0);
        return true;
    case WM_RBUTTONUP:
        TrackTrayMenu(hwnd);
        return true;
    }
    return false;
}
