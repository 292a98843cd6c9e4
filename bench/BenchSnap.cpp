// What snapping to a line costs against the screen capture it needs, side by side in one run:
// one search with its capture (the program's own, its gauge window masked) against one BitBlt
// of the same area from the screen into a DIB section. The line is a ray that another window
// of this program shows. Usage: bench_snap [RUNS]
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Snap.h"
#include "bench/BenchSupport.h"
#include "gdi/KeptDib.h"
#include "probes/GaugeWindow.h"
#include "probes/LinePicture.h"
#include "probes/PictureWindow.h"

namespace {

const POINT kCentre = { 640, 512 };
const double kPi = 3.141592653589793;
const double kRay = 215.0;

} // namespace

int main(int argc, char** argv)
{
    const int nRuns = std::max(1, argc > 1 ? std::atoi(argv[1]) : 400);
    HWND hwnd = OpenProgramGauge(SW_SHOWNOACTIVATE);
    CPictureWindow picture;
    if (hwnd == NULL || !picture.Ok()) {
        std::printf("no gauge window or no picture window\n");
        return 1;
    }
    LinePicture pic = FlatPicture(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 0xF4F0E8);
    const double r = kRay * kPi / 180.0;
    DrawCoverageLine(pic, kCentre.x, kCentre.y, kCentre.x + 480 * std::cos(r), kCentre.y + 480 * std::sin(r), 2.0,
                     0x203040);
    picture.Show(pic);
    DrainQueue();
    // Cursors along the ray, 80 to 380 pixels out.
    auto cursor = [r](int i) {
        const double d = 80.0 + (i * 37) % 300;
        return POINT{ kCentre.x + (LONG)std::lround(d * std::cos(r)), kCentre.y + (LONG)std::lround(d * std::sin(r)) };
    };
    auto area = [&](int i) {
        const POINT pt = cursor(i);
        const double d = std::hypot(pt.x - kCentre.x, pt.y - kCentre.y);
        const LineSearch search = { (double)pt.x, (double)pt.y, kRay, SnapTolerance(d), d - 6.0 };
        return LineSearchArea(search);
    };
    // A DIB section kept selected, as the search keeps its own.
    CKeptDib target;
    bool bMade = false;
    const HDC hdcTarget = target.Fit({ 2 * kLineReach + 64, 2 * kLineReach + 64 }, &bMade);
    if (hdcTarget == NULL) {
        std::printf("no bitmap to copy the screen into\n");
        return 1;
    }
    int nFound = 0;
    const SideBySide t = TimeSideBySide(
        nRuns, [&](int i) { nFound += SearchForLine(kCentre, cursor(i)).bFound ? 1 : 0; },
        [&](int i) {
            const RECT rc = area(i);
            HDC hdcScreen = GetDC(NULL);
            BitBlt(hdcTarget, 0, 0, rc.right - rc.left, rc.bottom - rc.top, hdcScreen, rc.left, rc.top, SRCCOPY);
            ReleaseDC(NULL, hdcScreen);
            GdiFlush();
        },
        [] {});
    std::printf("search with its capture %.1f us, one BitBlt of the same area %.1f us; the line found %d of %d "
                "times\n",
                t.dWork * 1e6, t.dBase * 1e6, nFound, nRuns);
    DestroyWindow(hwnd);
    if (nFound != nRuns) {
        std::printf("the search missed the line\n");
        return 1;
    }
    PrintSummary("snap-vs-capture", t.Ratio());
    return 0;
}
