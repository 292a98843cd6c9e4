// Times RebuildFrame against filling a bitmap of the frame's size with the key colour, side by
// side in one run, and prints the ratios of the medians. Usage: bench_frame [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Globals.h"
#include "app/Window.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "render/Frame.h"

namespace {

struct Case {
    const char* pszName;
    int nShape;
    int nRadius;
    int nNoSmoothing;
};

const Case kCases[] = {
    { "default half R 110, plain ", 180, 110, 1 },
    { "default half R 110, smooth", 180, 110, 0 },
    { "full circle R 400, plain  ", 360, 400, 1 },
    { "full circle R 400, smooth ", 360, 400, 0 },
};

double Now()
{
    static LARGE_INTEGER freq = {};
    if (freq.QuadPart == 0)
        QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)freq.QuadPart;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The least a frame costs: a bitmap of its size made and filled with the key colour.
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

void SetCase(const Case& c)
{
    CTessmarView& v = g_view;
    v.m_nShapeKind = c.nShape;
    v.m_nRadius = c.nRadius;
    v.m_nMeasureKind = 0;
    v.m_dBaseAngle = 0.0;
    v.m_nLayeredMode = 0;
    v.m_ptOrigin = { 640, 512 };
    if (v.m_nNoSmoothing != 2)
        v.m_nNoSmoothing = c.nNoSmoothing;
    UpdateRayLength();
}

void RunCase(HWND hwnd, const Case& c, int nRuns)
{
    if (c.nNoSmoothing == 0 && g_view.m_nNoSmoothing == 2) {
        std::printf("%s  GDI+ unavailable\n", c.pszName);
        return;
    }
    SetCase(c);
    RebuildFrame(hwnd);
    BITMAP bm = {};
    GetObjectW(g_view.m_hbmFrame, sizeof(bm), &bm);
    std::vector<double> rebuilds, fills;
    for (int i = 0; i < nRuns; i++) {
        const double t0 = Now();
        FillKeyBitmap(hwnd, bm.bmWidth, bm.bmHeight);
        const double t1 = Now();
        RebuildFrame(hwnd);
        const double t2 = Now();
        fills.push_back(t1 - t0);
        rebuilds.push_back(t2 - t1);
    }
    const double dRebuild = Median(rebuilds);
    const double dFill = Median(fills);
    std::printf("%s  %dx%d  rebuild %8.3f ms  fill %7.3f ms  ratio %7.1f\n", c.pszName, (int)bm.bmWidth, (int)bm.bmHeight,
                dRebuild * 1e3, dFill * 1e3, dRebuild / dFill);
}

BOOL CALLBACK FindGauge(HWND hwnd, LPARAM lParam)
{
    wchar_t szClass[100];
    GetClassNameW(hwnd, szClass, 100);
    if (lstrcmpW(szClass, g_szWindowClass) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    HINSTANCE hinst = GetModuleHandleW(NULL);
    LoadNames(hinst);
    RegisterGaugeClass(hinst);
    HWND hwnd = NULL;
    if (CreateGaugeWindow(hinst, SW_SHOWNOACTIVATE))
        EnumThreadWindows(GetCurrentThreadId(), FindGauge, reinterpret_cast<LPARAM>(&hwnd));
    if (hwnd == NULL) {
        std::fputs("the gauge window could not be created\n", stderr);
        return 1;
    }
    std::printf("RebuildFrame against a key-colour fill of the same size, medians of %d runs\n", nRuns);
    for (const Case& c : kCases)
        RunCase(hwnd, c, nRuns);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    return 0;
}
