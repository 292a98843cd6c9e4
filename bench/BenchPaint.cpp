// What a paint of the default gauge costs, side by side in one run: PaintGauge against the same
// two copies, mark and text drawn with every object kept, and a whole WM_PAINT of the gauge
// window against a WM_PAINT that makes one BitBlt of the same size. Usage: bench_paint [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "gauge/Angles.h"
#include "gauge/ModulePath.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "probes/GaugeWindow.h"
#include "render/Live.h"
#include "window/Shape.h"

namespace {

// A memory DC with a bitmap of the frame's size selected for as long as it lives.
class CKeptBitmap {
public:
    CKeptBitmap(HDC hdcLike, SIZE size)
        : m_hdc(CreateCompatibleDC(hdcLike)), m_hbm(CreateCompatibleBitmap(hdcLike, size.cx, size.cy)),
          m_hbmOld(SelectObject(m_hdc, m_hbm))
    {
    }
    ~CKeptBitmap()
    {
        SelectObject(m_hdc, m_hbmOld);
        DeleteDC(m_hdc);
        DeleteObject(m_hbm);
    }
    CKeptBitmap(const CKeptBitmap&) = delete;
    CKeptBitmap& operator=(const CKeptBitmap&) = delete;
    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc;
    HBITMAP m_hbm;
    HGDIOBJ m_hbmOld;
};

// The paint as it needs to be at the least: the frame (a copy, since a bitmap is selected into
// one DC at a time) and the back buffer stay selected, the pen and the font are made once.
class CDesignMinimum {
public:
    explicit CDesignMinimum(HDC hdcLike)
        : m_size(FrameSize()), m_frame(hdcLike, m_size), m_back(hdcLike, m_size),
          m_hpen(CreatePen(PS_SOLID, 1, g_view.m_crValue)), m_hfont(CreateFontIndirectW(&g_view.m_lfValue))
    {
        HDC hdcFrame = CreateCompatibleDC(hdcLike);
        HGDIOBJ hOld = SelectObject(hdcFrame, g_view.m_hbmFrame);
        BitBlt(m_frame, 0, 0, m_size.cx, m_size.cy, hdcFrame, 0, 0, SRCCOPY);
        SelectObject(hdcFrame, hOld);
        DeleteDC(hdcFrame);
        m_hpenOld = SelectObject(m_back, m_hpen);
        m_hfontOld = SelectObject(m_back, m_hfont);
        SetBkMode(m_back, TRANSPARENT);
        SetTextColor(m_back, g_view.m_crValue);
        SetTextAlign(m_back, TA_TOP | TA_CENTER);
    }
    ~CDesignMinimum()
    {
        SelectObject(m_back, m_hfontOld);
        SelectObject(m_back, m_hpenOld);
        DeleteObject(m_hfont);
        DeleteObject(m_hpen);
    }
    CDesignMinimum(const CDesignMinimum&) = delete;
    CDesignMinimum& operator=(const CDesignMinimum&) = delete;

    void Paint(HDC hdc)
    {
        const CTessmarView& v = g_view;
        const POINT c = v.m_ptOriginClient;
        BitBlt(m_back, 0, 0, m_size.cx, m_size.cy, m_frame, 0, 0, SRCCOPY);
        for (int e : { 0, 180 }) {
            const double g = MarkOffset(v.m_dMeasured, e, v.m_bReverse);
            if (!MarkShown(g_view, g, e))
                continue;
            const double phi = DegreesToRadians(g + v.m_dBaseAngle);
            const POINT ptInner = PointAt(v.m_nRadius - 10, 0, false, phi);
            const POINT ptOuter = PointAt(v.m_nRadius, 0, false, phi);
            MoveToEx(m_back, c.x + ptInner.x, c.y + ptInner.y, NULL);
            LineTo(m_back, c.x + ptOuter.x, c.y + ptOuter.y);
        }
        wchar_t szText[kcchValueText];
        FormatValue(g_view, g_view.m_dMeasured, szText);
        TextOutW(m_back, c.x + v.m_ptValueText.x, c.y + v.m_ptValueText.y, szText, lstrlenW(szText));
        BitBlt(hdc, 0, 0, m_size.cx, m_size.cy, m_back, 0, 0, SRCCOPY);
    }

private:
    SIZE m_size;
    CKeptBitmap m_frame;
    CKeptBitmap m_back;
    HPEN m_hpen;
    HFONT m_hfont;
    HGDIOBJ m_hpenOld;
    HGDIOBJ m_hfontOld;
};

void BenchPaintGauge(HWND hwnd, int nRuns)
{
    HDC hdcWindow = GetDC(hwnd);
    CKeptBitmap target(hdcWindow, FrameSize());
    CDesignMinimum minimum(hdcWindow);
    ReleaseDC(hwnd, hdcWindow);
    const SideBySide r = TimeSideBySide(
        nRuns, [&target](int) { PaintGauge(target); }, [&](int) { minimum.Paint(target); }, [] {});
    std::printf("PaintGauge (plain mark): %.1f us, the same with every object kept: %.1f us, ratio %.2f\n",
                r.dWork * 1e6, r.dBase * 1e6, r.Ratio());
    PrintSummary("paint-vs-design-minimum", r.Ratio());
}

HDC g_hdcBlitSource = NULL;
SIZE g_sizeBlit = {};

LRESULT CALLBACK OneBlitWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        BitBlt(hdc, 0, 0, g_sizeBlit.cx, g_sizeBlit.cy, g_hdcBlitSource, 0, 0, SRCCOPY);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A window of the gauge's size and outline, elsewhere on the screen, whose paint is one copy.
HWND CreateOneBlitWindow(HWND hwndGauge)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = OneBlitWndProc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = L"TessmarBenchOneBlit";
    RegisterClassW(&wc);
    RECT rc;
    GetWindowRect(hwndGauge, &rc);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, wc.lpszClassName, L"one blit", WS_POPUP, 700,
                                500, rc.right - rc.left, rc.bottom - rc.top, NULL, NULL, wc.hInstance, NULL);
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(hwndGauge, hrgn);
    // The window owns the region from here on.
    SetWindowRgn(hwnd, hrgn, FALSE);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return hwnd;
}

void Repaint(HWND hwnd)
{
    InvalidateRect(hwnd, NULL, FALSE);
    UpdateWindow(hwnd);
}

void BenchWmPaint(HWND hwndGauge, int nRuns)
{
    HDC hdcWindow = GetDC(hwndGauge);
    g_sizeBlit = FrameSize();
    CKeptBitmap source(hdcWindow, g_sizeBlit);
    ReleaseDC(hwndGauge, hdcWindow);
    g_hdcBlitSource = source;
    HWND hwndBlit = CreateOneBlitWindow(hwndGauge);
    DrainQueue();
    const SideBySide r = TimeSideBySide(
        nRuns, [hwndGauge](int) { Repaint(hwndGauge); }, [hwndBlit](int) { Repaint(hwndBlit); }, DrainQueue);
    DestroyWindow(hwndBlit);
    g_hdcBlitSource = NULL;
    std::printf("WM_PAINT of the gauge: %.1f us, a WM_PAINT of one BitBlt of the same size: %.1f us, ratio %.2f\n",
                r.dWork * 1e6, r.dBase * 1e6, r.Ratio());
    PrintSummary("wmpaint-vs-one-blit-wmpaint", r.Ratio());
}

} // namespace

int main(int argc, char** argv)
{
    const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    // No settings file: the gauge starts with its defaults.
    DeleteFileW(IniPathFor(ModuleFilePath()).c_str());
    HWND hwnd = OpenProgramGauge(SW_SHOWNOACTIVATE);
    if (hwnd == NULL) {
        std::fputs("the gauge window could not be created\n", stderr);
        return 1;
    }
    DrainQueue();
    g_view.m_dMeasured = 30.0;
    std::printf("Paints of the default gauge showing 30 degrees, medians of %d runs\n", nRuns);
    BenchPaintGauge(hwnd, nRuns);
    BenchWmPaint(hwnd, nRuns);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    DeleteFileW(IniPathFor(ModuleFilePath()).c_str());
    return 0;
}
