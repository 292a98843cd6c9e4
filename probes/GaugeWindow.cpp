#include "probes/GaugeWindow.h"

#include "app/Globals.h"
#include "app/Window.h"

static BOOL CALLBACK FindGauge(HWND hwnd, LPARAM lParam)
{
    wchar_t szClass[100];
    GetClassNameW(hwnd, szClass, 100);
    if (lstrcmpW(szClass, g_szWindowClass) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

HWND OpenProgramGauge(int nCmdShow)
{
    HINSTANCE hinst = GetModuleHandleW(NULL);
    LoadNames(hinst);
    RegisterGaugeClass(hinst);
    if (!CreateGaugeWindow(hinst, nCmdShow))
        return NULL;
    HWND hwnd = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindGauge, reinterpret_cast<LPARAM>(&hwnd));
    return hwnd;
}
