// Times one step of a rotate drag and of a resize drag (each a whole frame rebuild) against
// filling a bitmap of the frame's size and kind, and a rotate step against the window calls it
// cannot avoid with that fill and the rays, side by side in one run, and prints the ratios of the
// medians. Usage: bench_drag [RUNS]
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "bench/FillRays.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "interact/Drag.h"
#include "probes/GaugeWindow.h"
#include "render/Handles.h"
#include "window/Shape.h"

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
    POINT d = TurnHandleCentre(g_view, g_view.m_nDpi);
    if (c.bResize) {
        const std::array<POINT, 4> corners = SizeHandleCorners(g_view, g_view.m_nDpi);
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
    const AgainstFill r = TimeAgainstFill(nRuns, [&c, hwnd](int i) { DragTo(StepPoint(c, i), hwnd, FALSE); });
    EndDrag(hwnd);
    PrintAgainstFill(c.pszName, "step", r);
}

// What a turn step cannot avoid: the window takes the new outline and place, and the frame is
// filled and its rays drawn. Recorded once from a real step to a third angle, then replayed.
class CTurnFloor {
public:
    explicit CTurnFloor(HWND hwnd) : m_hwnd(hwnd), m_hrgn(CreateRectRgn(0, 0, 0, 0))
    {
        GetWindowRect(hwnd, &m_rc);
        GetWindowRgn(hwnd, m_hrgn);
    }
    ~CTurnFloor() { DeleteObject(m_hrgn); }
    CTurnFloor(const CTurnFloor&) = delete;
    CTurnFloor& operator=(const CTurnFloor&) = delete;

    void Step()
    {
        // The window owns each copy it is given.
        HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(hrgn, m_hrgn, NULL, RGN_COPY);
        SetWindowRgn(m_hwnd, hrgn, TRUE);
        MoveWindow(m_hwnd, m_rc.left, m_rc.top, m_rc.right - m_rc.left, m_rc.bottom - m_rc.top, TRUE);
        m_fillRays.Draw();
    }

private:
    HWND m_hwnd;
    HRGN m_hrgn;
    RECT m_rc;
    CFillRays m_fillRays;
};

// The steps alternate between two angles and the floor goes to a third, so that every step
// and every replay changes the window's outline and place.
void RunTurnFloor(HWND hwnd, int nRuns)
{
    const Case& c = kCases[0];
    SetCase(hwnd, c);
    Press(hwnd, c);
    DragTo(Client(c.nRadius - 14, 40), hwnd, FALSE);
    DrainQueue();
    CTurnFloor floor(hwnd);
    const auto settle = [hwnd] {
        ValidateRect(hwnd, NULL);
        DrainQueue();
    };
    const SideBySide r = TimeSideBySide(
        nRuns, [hwnd](int i) { DragTo(StepPoint(kCases[0], i), hwnd, FALSE); }, [&floor](int) { floor.Step(); }, settle);
    EndDrag(hwnd);
    std::printf("rotate step, default half R 110: %.3f ms, SetWindowRgn, MoveWindow, fill and rays %.3f ms, "
                "ratio %.2f\n",
                r.dWork * 1e3, r.dBase * 1e3, r.Ratio());
    PrintSummary("rotate-step-vs-window-calls", r.Ratio());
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
    RunTurnFloor(hwnd, nRuns);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    return 0;
}
