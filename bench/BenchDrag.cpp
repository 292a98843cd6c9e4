// Times one step of a rotate drag and of a resize drag (each a whole frame rebuild) against
// filling a bitmap of the frame's size, side by side in one run, and prints the ratios of the
// medians. Usage: bench_drag [RUNS]
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "interact/Drag.h"
#include "render/Frame.h"
#include "tests/support/GaugeWindow.h"
#include "render/Handles.h"

namespace {

struct Case {
    const char* pszName;
    int nRadius;
    bool bResize;
};

const Case kCases[] = {
    { "rotate step, default half R 110", 110, false },
    { "resize step, default half R 110", 110, true },
    { "rotate step, half R 400        ", 400, false },
    { "resize step, half R 400        ", 400, true },
};

POINT Client(int dx, int dy)
{
    return { g_view.m_ptOriginClient.x + dx, g_view.m_ptOriginClient.y + dy };
}

void SetCase(HWND hwnd, const Case& c)
{
    CTessmarView& v = g_view;
    v.m_nShapeKind = 180;
    v.m_nRadius = c.nRadius;
    v.m_dBaseAngle = 0.0;
    v.m_bReverse = false;
    v.m_ptOrigin = { 640, 512 };
    UpdateRayLength();
    RebuildFrame(hwnd);
}

// The press that starts the drag, on the handle the case drags.
void Press(HWND hwnd, const Case& c)
{
    POINT d = TurnHandleCentre();
    if (c.bResize) {
        const std::array<POINT, 4> corners = SizeHandleCorners();
        d = { (corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2 };
    }
    BeginDrag(Client(d.x, d.y), hwnd, false);
}

// The cursor places the steps alternate between, from the centre, so that every step changes
// the geometry: a turn of a few degrees, or a radius one pixel longer.
POINT StepPoint(const Case& c, int i)
{
    const int r = c.nRadius;
    if (c.bResize)
        return Client(-(r - 13 + i % 2), 9);
    return Client(r - 14, 20 + 10 * (i % 2));
}

void RunCase(HWND hwnd, const Case& c, int nRuns)
{
    SetCase(hwnd, c);
    Press(hwnd, c);
    const AgainstFill r = TimeAgainstFill(hwnd, nRuns, [&c, hwnd](int i) { DragTo(StepPoint(c, i), hwnd, FALSE); });
    EndDrag(hwnd);
    PrintAgainstFill(c.pszName, "step", r);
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
    std::printf("Drag steps against a key-colour fill of the same size, medians of %d runs, %s scale\n", nRuns,
                g_view.m_nNoSmoothing == 0 ? "smooth" : "plain");
    for (const Case& c : kCases)
        RunCase(hwnd, c, nRuns);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    return 0;
}
