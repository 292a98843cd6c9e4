// Times RebuildFrame against filling a bitmap of the frame's size and kind with the key colour,
// and a rebuild that keeps the shape against that fill with the scale's rays drawn, side by side
// in one run, and prints the ratios of the medians. Usage: bench_frame [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "bench/FillRays.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "probes/GaugeWindow.h"
#include "window/Shape.h"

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
    PrintAgainstFill(c.pszName, "rebuild", TimeAgainstFill(nRuns, [hwnd](int) { RebuildFrame(hwnd); }));
}

// The default gauge rebuilt after a change of the scale's colour, which keeps every angle and
// the outline, against the key-colour fill with the rays drawn over it.
void RunSameShape(HWND hwnd, int nRuns)
{
    SetCase(kCases[0]);
    RebuildFrame(hwnd);
    DrainQueue();
    const COLORREF crScale = g_view.m_crScale;
    const COLORREF crOther = crScale ^ 0x000040;
    const CFillRays fillRays;
    const SideBySide r = TimeSideBySide(
        nRuns,
        [&](int i) {
            g_view.m_crScale = i % 2 == 0 ? crOther : crScale;
            RebuildFrame(hwnd);
        },
        [&](int) { fillRays.Draw(); }, DrainQueue);
    g_view.m_crScale = crScale;
    RebuildFrame(hwnd);
    std::printf("rebuild of the same shape (default half R 110, another scale colour): %.3f ms, fill and rays "
                "%.3f ms, ratio %.2f\n",
                r.dWork * 1e3, r.dBase * 1e3, r.Ratio());
    PrintSummary("rebuild-same-shape-vs-fill-rays", r.Ratio());
}

} // namespace

int main(int argc, char** argv)
{
    const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    HWND hwnd = OpenProgramGauge(SW_SHOWNOACTIVATE);
    if (hwnd == NULL) {
        std::fputs("the gauge window could not be created\n", stderr);
        return 1;
    }
    std::printf("RebuildFrame against a key-colour fill of the same size, medians of %d runs\n", nRuns);
    for (const Case& c : kCases)
        RunCase(hwnd, c, nRuns);
    RunSameShape(hwnd, nRuns);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    return 0;
}
