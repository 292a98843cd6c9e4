#include "tests/support/MenuProbe.h"

static BOOL CALLBACK FindMenuWindow(HWND hwnd, LPARAM lParam)
{
    wchar_t szClass[16];
    GetClassNameW(hwnd, szClass, 16);
    if (lstrcmpW(szClass, L"#32768") != 0 || !IsWindowVisible(hwnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

HWND OpenMenuWindow()
{
    HWND hwndMenu = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindMenuWindow, reinterpret_cast<LPARAM>(&hwndMenu));
    return hwndMenu;
}
