#include "bench/BenchSupport.h"

#include <algorithm>

#include "app/Globals.h"
#include "app/Window.h"
#include "gauge/View.h"

double Now()
{
    static LARGE_INTEGER freq = {};
    if (freq.QuadPart == 0)
        QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)freq.QuadPart;
}

std::wstring OwnDir()
{
    wchar_t sz[MAX_PATH];
    const DWORD cch = GetModuleFileNameW(NULL, sz, MAX_PATH);
    std::wstring str(sz, cch);
    return str.substr(0, str.find_last_of(L"\\/"));
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

static BOOL CALLBACK FindGauge(HWND hwnd, LPARAM lParam)
{
    wchar_t szClass[100];
    GetClassNameW(hwnd, szClass, 100);
    if (lstrcmpW(szClass, g_szWindowClass) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

HWND OpenBenchGauge()
{
    HINSTANCE hinst = GetModuleHandleW(NULL);
    LoadNames(hinst);
    RegisterGaugeClass(hinst);
    HWND hwnd = NULL;
    if (CreateGaugeWindow(hinst, SW_SHOWNOACTIVATE))
        EnumThreadWindows(GetCurrentThreadId(), FindGauge, reinterpret_cast<LPARAM>(&hwnd));
    return hwnd;
}

void FillKeyBitmap(HWND hwnd, int cx, int cy)
{
    HDC hdcWindow = GetDC(hwnd);
    HBITMAP hbm = CreateCompatibleBitmap(hdcWindow, cx, cy);
    HDC hdc = CreateCompatibleDC(hdcWindow);
    ReleaseDC(hwnd, hdcWindow);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    HBRUSH hbr = CreateSolidBrush(g_view.m_crKey);
    const RECT rc = { 0, 0, cx, cy };
    FillRect(hdc, &rc, hbr);
    DeleteObject(hbr);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    DeleteObject(hbm);
}

SIZE FrameSize()
{
    BITMAP bm = {};
    GetObjectW(g_view.m_hbmFrame, sizeof(bm), &bm);
    return { bm.bmWidth, bm.bmHeight };
}
