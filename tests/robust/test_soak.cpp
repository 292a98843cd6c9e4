#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"
#include "probes/ProcessMemory.h"
#include "tests/robust/Sizes.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/GaugeState.h"
#include "tests/support/GdiCount.h"
#include "window/Shape.h"
#include "window/Styling.h"

// The real gauge window rebuilt and painted for a long time in this process: what it holds of
// GDI objects and memory must stay what it held after the first rebuild.
namespace {

const int kShapes[] = { 90, 180, 360 };
// Each class crosses a threshold of the numbering step or the number radius.
const int kRadii[] = { 74, 92, 119, 250, 500 };
const double kBaseAngles[] = { 0.0, 30.0, 90.0, 135.5, 180.0, 222.25, 270.0, 333.3 };

const int kCombinations = 3 * 5 * 5 * 8 * 2 * 2 * 2 * 3 * 2;

// The i-th rebuild's settings: a stride coprime to the number of combinations walks through
// them all without repeating, changing every setting from one rebuild to the next.
GaugeState ConfigAt(int i)
{
    int j = (int)((long long)i * 7919 % kCombinations);
    auto next = [&j](int n) {
        const int k = j % n;
        j /= n;
        return k;
    };
    GaugeState c;
    c.nShape = kShapes[next(3)];
    c.nKind = next(5);
    c.nRadius = kRadii[next(5)];
    c.dBase = kBaseAngles[next(8)];
    c.bReverse = next(2) != 0;
    const int nAway = 90 * next(2);
    // The quarter offset exists for the quarter circle only.
    c.nAway = c.nShape == 90 ? nAway : 0;
    c.nMargin = 4 * next(2);
    c.nMode = next(3);
    c.nNoSmoothing = next(2);
    return c;
}

struct Holdings {
    int nGdiObjects;
    size_t cbPrivate;
    size_t cbHeap;
};

Holdings Now()
{
    return { LiveGdiObjectCount(), PrivateBytesOf(GetCurrentProcess()), HeapBytesInUse() };
}

void Print(const char* pszWhen, const Holdings& h, const Holdings& base)
{
    std::printf("  %-24s GDI objects %4d (%+d)  private bytes %6.2f MB (%+7.1f KB)  heaps in use %6.2f MB (%+6.1f KB)\n",
                pszWhen, h.nGdiObjects, h.nGdiObjects - base.nGdiObjects, (double)h.cbPrivate / 1048576.0,
                ((double)h.cbPrivate - (double)base.cbPrivate) / 1024.0, (double)h.cbHeap / 1048576.0,
                ((double)h.cbHeap - (double)base.cbHeap) / 1024.0);
}

// Cursor positions that sweep every direction at changing distances, the centre itself
// (no angle) and points far off the gauge, left of and above the screen included.
POINT CursorAt(int i, POINT ptCentre)
{
    if (i % 97 == 0)
        return ptCentre;
    if (i % 89 == 0)
        return { ptCentre.x - 3000 + i % 7, ptCentre.y - 2000 };
    const double dAngle = i * 0.7 * 3.141592653589793 / 180.0;
    const double dDistance = 20.0 + (i * 13) % 600;
    return { ptCentre.x + (LONG)std::lround(dDistance * std::cos(dAngle)),
             ptCentre.y + (LONG)std::lround(dDistance * std::sin(dAngle)) };
}

class Soak : public GaugeWindowTest {
protected:
    // As the program's loop would, the window's queue is emptied after each change: Wine posts
    // itself messages for every move of a window, which pile up in a queue nobody reads.
    void Rebuild(const GaugeState& c)
    {
        SetGaugeState(c);
        ApplyLayeredStyle(m_hwnd);
        RebuildFrame(m_hwnd);
        PumpMessages();
    }

    // A position arrives as the hook's relay does; the paint it asks for runs at once.
    bool PaintAt(POINT pt)
    {
        SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos(pt));
        const bool bAsked = GetUpdateRect(m_hwnd, NULL, FALSE) != FALSE;
        UpdateWindow(m_hwnd);
        PumpMessages();
        return bAsked;
    }
};

// A leak of one object per rebuild or per thousand paints would show as dozens.
const int kGdiTolerance = 0;
// The heaps' blocks in use are counted to the byte: a few kilobytes for buffers the runtime
// and the test framework keep. A leak of 8 bytes per paint or rebuild exceeds it.
const long long kcbHeapTolerance = 16 * 1024;
// Private bytes also hold what allocators keep of memory they were given back: of the largest
// frame of the cycle (R 500: 1002 x 1002 pixels of 4 bytes), of the back buffer of its size and
// of the window surface Wine keeps for a window of that size, which it gives back only some
// paints later (measured: up to 11.8 MB after the rebuilds, 3.9 MB after the paints that
// follow). A leak of a frame's worth per rebuild or per hundred paints exceeds it by far; the
// objects themselves are counted above.
const long long kcbLargestFrame = 1002LL * 1002 * 4;
const long long kcbPrivateTolerance = 4 * kcbLargestFrame;

long long HeapGrowth(const Holdings& from, const Holdings& to)
{
    return (long long)to.cbHeap - (long long)from.cbHeap;
}

long long PrivateGrowth(const Holdings& from, const Holdings& to)
{
    return (long long)to.cbPrivate - (long long)from.cbPrivate;
}

} // namespace

TEST_F(Soak, RebuildsAndPaintsKeepGdiObjectsAndPrivateBytes)
{
    const int nRebuilds = SizeFor(500, 10000);
    const int nPaints = SizeFor(5000, 100000);
    ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n"));
    // Every figure is taken with the gauge in the first settings: memory follows the frame's size.
    const GaugeState reference = ConfigAt(0);

    Rebuild(reference);
    const Holdings first = Now();
    for (int i = 1; i < nRebuilds / 2; i++)
        Rebuild(ConfigAt(i));
    Rebuild(reference);
    const Holdings half = Now();
    for (int i = nRebuilds / 2; i < nRebuilds; i++)
        Rebuild(ConfigAt(i));
    Rebuild(reference);
    const Holdings rebuilt = Now();

    int nPainted = 0;
    for (int i = 0; i < nPaints; i++) {
        // Every tenth of the way another unit, shape and smoothing for the live layer.
        if (i % (nPaints / 10) == 0)
            Rebuild(ConfigAt(nRebuilds + i / (nPaints / 10)));
        if (PaintAt(CursorAt(i, { 640, 512 })))
            nPainted++;
    }
    Rebuild(reference);
    const Holdings painted = Now();

    std::printf("GDI and memory soak, %s: %d rebuilds, %d positions, %d paints\n", SizeName(), nRebuilds, nPaints,
                nPainted);
    Print("after the first rebuild", first, first);
    Print("after half the rebuilds", half, first);
    Print("after all rebuilds", rebuilt, first);
    Print("after all paints", painted, first);

    EXPECT_GT(nPainted, nPaints * 9 / 10) << "positions that changed the angle each asked for a paint";
    EXPECT_NE(nullptr, g_view.m_hbmFrame);
    EXPECT_GT(first.nGdiObjects, 0) << "the count must see the gauge's own objects";
    EXPECT_GT(first.cbPrivate, 0u);
    EXPECT_LE(rebuilt.nGdiObjects, first.nGdiObjects + kGdiTolerance);
    EXPECT_LE(painted.nGdiObjects, first.nGdiObjects + kGdiTolerance);
    EXPECT_LE(HeapGrowth(first, rebuilt), kcbHeapTolerance);
    EXPECT_LE(HeapGrowth(first, painted), kcbHeapTolerance);
    EXPECT_LE(PrivateGrowth(first, rebuilt), kcbPrivateTolerance);
    EXPECT_LE(PrivateGrowth(first, painted), kcbPrivateTolerance);
}
