// The notification-area icon: a small picture of the gauge, bright while it is shown.
#pragma once

#include <windows.h>

#include <shellapi.h>

typedef BOOL(WINAPI* PFN_ShellNotifyIcon)(DWORD dwMessage, PNOTIFYICONDATAW pnid);
// Every record goes to the shell through this; tests put a recorder in front of it.
extern PFN_ShellNotifyIcon g_pfnShellNotifyIcon;

// -1 while no icon is registered, 0 once one was added.
extern int g_nTrayState;

// Passes one record to the shell, then destroys hIcon: the shell keeps its own copy.
BOOL NotifyTray(HWND hwnd, HICON hIcon, DWORD dwMessage, UINT uID, const wchar_t* pszTip);
// Registers the icon with the shown picture and tooltip.
void AddTrayIcon(HWND hwnd, int nIconIndex);
// nState 0 the shown picture and tooltip, 1 the hidden ones.
BOOL ModifyTrayIcon(HWND hwnd, int nIconIndex, int nState);
BOOL DeleteTrayIcon(HWND hwnd);
// A notice beside the icon, which takes no focus from the program the user works in.
BOOL ShowTrayBalloon(HWND hwnd, const wchar_t* pszText);

// The icon's mouse message (lParam of WM_APP_TRAYICON); false for one it does not handle.
bool OnTrayMouse(HWND hwnd, LPARAM lParam);
