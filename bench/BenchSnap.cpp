// What the line search costs against one look at every pixel it may read, side by side in one
// run: the program's line finder over its own capture of the screen (its gauge window masked)
// against a pass that weighs the brightness of each unmasked pixel of the same capture. Both run
// on this process alone. The capture itself, a round trip to the display server whose speed
// differs from one run to the next, is timed and printed beside them but kept out of the ratio.
// The line is a ray that another window of this program shows. Usage: bench_snap [RUNS]
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/BenchSupport.h"
#include "gauge/LineFinder.h"
#include "gauge/ScreenCapture.h"
#include "gauge/Snap.h"
#include "probes/GaugeWindow.h"
#include "probes/LinePicture.h"
#include "probes/PictureWindow.h"

namespace {

const POINT kCentre = { 640, 512 };
const double kPi = 3.141592653589793;
const double kRay = 215.0;

// The search for a cursor i steps along the ray, 80 to 380 pixels out, in screen coordinates.
LineSearch SearchAt(int i)
{
    const double r = kRay * kPi / 180.0;
    const double d = 80.0 + (i * 37) % 300;
    const double x = kCentre.x + std::lround(d * std::cos(r)), y = kCentre.y + std::lround(d * std::sin(r));
    const double dFromCentre = std::hypot(x - kCentre.x, y - kCentre.y);
    return { x, y, kRay, SnapTolerance(dFromCentre), dFromCentre - 6.0 };
}

// The sum of the brightness of the unmasked pixels of a cx by cy capture.
unsigned long long Brightness(const PixelView& view, int cx, int cy)
{
    unsigned long long u = 0;
    for (int y = 0; y < cy; y++) {
        const DWORD* pRow = view.pPixels + (size_t)y * view.nWidth;
        const BYTE* pMasked = view.pMasked + (size_t)y * view.nWidth;
        for (int x = 0; x < cx; x++)
            if (pMasked[x] == 0)
                u += (((pRow[x] >> 16) & 0xFF) * 77 + ((pRow[x] >> 8) & 0xFF) * 150 + (pRow[x] & 0xFF) * 29) >> 8;
    }
    return u;
}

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
    CScreenCapture capture;
    const std::vector<HWND> ownWindows = { hwnd };
    std::vector<double> captures, finds, passes;
    int nFound = 0;
    unsigned long long uBright = 0;
    for (int i = 0; i < nRuns; i++) {
        LineSearch search = SearchAt(i);
        const RECT rc = LineSearchArea(search);
        const double t0 = Now();
        if (!capture.Capture(rc, ownWindows)) {
            std::printf("no capture of the screen around the line\n");
            return 1;
        }
        captures.push_back(Now() - t0);
        search.dCursorX -= rc.left;
        search.dCursorY -= rc.top;
        // In turns, first one then the other, so that neither always meets the pixels first.
        for (int k = 0; k < 2; k++) {
            const double t1 = Now();
            if ((i + k) % 2 == 0) {
                nFound += FindLine(capture.View(), search).bFound ? 1 : 0;
                finds.push_back(Now() - t1);
            } else {
                uBright += Brightness(capture.View(), rc.right - rc.left, rc.bottom - rc.top);
                passes.push_back(Now() - t1);
            }
        }
    }
    DestroyWindow(hwnd);
    if (nFound != nRuns) {
        std::printf("the search missed the line: found %d of %d times\n", nFound, nRuns);
        return 1;
    }
    // The light picture read as black: the pass (and the search) looked at nothing.
    if (uBright == 0) {
        std::printf("the captures held no picture\n");
        return 1;
    }
    const double dFind = Median(finds), dPass = Median(passes);
    std::printf("line search %.1f us, a pass over its pixels %.1f us, the screen capture %.1f us; the line found %d "
                "of %d times\n",
                dFind * 1e6, dPass * 1e6, Median(captures) * 1e6, nFound, nRuns);
    PrintSummary("snap-search-vs-pixel-pass", dFind / dPass);
    return 0;
}
