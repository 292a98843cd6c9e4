/*
 * Rebuilds a live gauge window with chosen geometries and checks the results: the region that
 * bounds it, its rectangle, the frame bitmap and the paint that copies that bitmap. Everything
 * passes through the global g_view: Rebuild writes its geometry, RebuildFrame turns that into
 * region, window and bitmap, and the tests read them back. Colours are not part of Rebuild, so a
 * test sets them before calling it. The last test also puts a counting window procedure in front
 * of the gauge's own, to see whether a rebuild touched the window at all.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <limits>

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "render/Frame.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/Pixels.h"
#include "window/Shape.h"

namespace {

class Frame : public GaugeWindowTest {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can count on an
    // open gauge.
    void SetUp() override { ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n")); }

    // Angles are in degrees on a screen whose y grows downwards: a forward scale runs clockwise
    // from dBase, a reversed one anticlockwise. With nShape 180 and dBase 90 that is the left half
    // forward and the right half reversed. nAway shifts the start in the running direction.
    struct Geometry {
        int nShape;
        double dBase;
        bool bReverse;
        int nAway;
        int nMargin;
        int nLayeredMode;
    };
    // Sets every geometry field, so no table row inherits one from the row before. The radius and
    // origin are written each time too, since RebuildFrame may itself lower m_nRadius, as the
    // oversized radius test shows.
    void Rebuild(const Geometry& g, int nRadius = 110)
    {
        CTessmarView& v = g_view;
        v.m_nShapeKind = g.nShape;
        v.m_dBaseAngle = g.dBase;
        v.m_bReverse = g.bReverse;
        v.m_nAway = g.nAway;
        v.m_nMargin = g.nMargin;
        v.m_nLayeredMode = g.nLayeredMode;
        v.m_nRadius = nRadius;
        v.m_ptOrigin = { 640, 512 };
        RebuildFrame(m_hwnd);
    }
    // Whether the window's real region holds the point at (dx, dy) from the centre.
    bool InOutline(int dx, int dy)
    {
        // GetWindowRgn copies into a region that must already exist, so an empty one is made
        // first. The copy belongs to this method and is deleted here; the window keeps its own.
        HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
        GetWindowRgn(m_hwnd, hrgn);
        const BOOL bIn = PtInRegion(hrgn, g_view.m_ptOriginClient.x + dx, g_view.m_ptOriginClient.y + dy);
        DeleteObject(hrgn);
        return bIn != FALSE;
    }
    RECT WindowRect()
    {
        RECT rc;
        GetWindowRect(m_hwnd, &rc);
        return rc;
    }
};

} // namespace

TEST_F(Frame, OutlineCutsTheDiscToTheScalesSide)
{
    // Points are offsets from the centre, y downwards, so { 0, 50 } lies below it. Those a few
    // pixels from the diameter pin the cut itself, the others the side that is kept.
    struct Row {
        Geometry g;
        POINT inside[2];
        POINT outside[2];
    } rows[] = {
        // Half scale, base line pointing right: the lower half disc.
        { { 180, 0, false, 0, 0, 0 }, { { 0, 50 }, { -100, 5 } }, { { 0, -50 }, { 0, -3 } } },
        { { 180, 180, false, 0, 0, 0 }, { { 0, -50 }, { 100, -5 } }, { { 0, 50 }, { 0, 3 } } },
        // The margin keeps a 4-pixel strip beyond the diameter.
        { { 180, 0, false, 0, 4, 0 }, { { 0, -3 }, { 60, -2 } }, { { 0, -6 }, { 0, -50 } } },
        // The background-transparent mode always has the strip.
        { { 180, 0, false, 0, 0, 2 }, { { 0, -3 }, { 0, 50 } }, { { 0, -6 }, { 0, -50 } } },
        { { 360, 0, false, 0, 0, 0 }, { { 0, -100 }, { 0, 100 } }, { { -105, -105 }, { 108, 108 } } },
        // Quarter: lower right; reversed with the 90-degree offset: upper left.
        { { 90, 0, false, 0, 0, 0 }, { { 50, 50 }, { 100, 5 } }, { { -50, 50 }, { 50, -50 } } },
        { { 90, 0, true, 90, 0, 0 }, { { -50, -50 }, { -100, -5 } }, { { 50, 50 }, { 50, -50 } } },
        { { 180, 90, true, 0, 0, 0 }, { { 50, 0 }, { 5, 100 } }, { { -50, 0 }, { -5, -100 } } },
    };
    for (const Row& row : rows) {
        Rebuild(row.g);
        for (const POINT& pt : row.inside)
            EXPECT_TRUE(InOutline(pt.x, pt.y)) << row.g.nShape << "/" << row.g.dBase << " " << pt.x << "," << pt.y;
        for (const POINT& pt : row.outside)
            EXPECT_FALSE(InOutline(pt.x, pt.y)) << row.g.nShape << "/" << row.g.dBase << " " << pt.x << "," << pt.y;
    }
}

TEST_F(Frame, WindowSpansTheOutlinesBoxWithTheCentreOnTheOrigin)
{
    // The left and top edges stay one radius before the centre whatever the shape; only the right
    // and bottom edges follow the outline. So the lower half disc still needs 110 + 1 + 110 = 221
    // rows, while the upper one ends near the centre after about 111, or 115 with a margin of 4.
    // The ranges leave a pixel or two for rounding.
    struct Row {
        Geometry g;
        int cxMin, cxMax, cyMin, cyMax;
    } rows[] = {
        { { 180, 0, false, 0, 0, 0 }, 221, 222, 221, 222 },
        { { 180, 180, false, 0, 0, 0 }, 221, 222, 110, 112 },
        { { 180, 180, false, 0, 4, 0 }, 221, 222, 114, 116 },
        { { 360, 0, false, 0, 0, 0 }, 221, 222, 221, 222 },
        { { 90, 0, false, 0, 0, 0 }, 221, 222, 221, 222 },
        { { 90, 180, false, 0, 0, 0 }, 110, 112, 110, 112 },
    };
    for (const Row& row : rows) {
        Rebuild(row.g);
        const RECT rc = WindowRect();
        EXPECT_EQ(640 - 110, rc.left);
        EXPECT_EQ(512 - 110, rc.top);
        const int cx = rc.right - rc.left;
        const int cy = rc.bottom - rc.top;
        EXPECT_TRUE(cx >= row.cxMin && cx <= row.cxMax) << row.g.nShape << "/" << row.g.dBase << " width " << cx;
        EXPECT_TRUE(cy >= row.cyMin && cy <= row.cyMax) << row.g.nShape << "/" << row.g.dBase << " height " << cy;
        // The bitmap has to match the window pixel for pixel, as the centre is given in the same
        // coordinates for both.
        const PixelImage img = ReadBitmap(g_view.m_hbmFrame);
        EXPECT_EQ(cx, img.cx);
        EXPECT_EQ(cy, img.cy);
        EXPECT_EQ(110, g_view.m_ptOriginClient.x);
        EXPECT_EQ(110, g_view.m_ptOriginClient.y);
    }
}

TEST_F(Frame, FrameHoldsTheKeyColourAndPaintCopiesIt)
{
    g_view.m_crBackground = 0x3080C0;
    // The key colour must be settled before the rebuild, because the frame is drawn with it and
    // compared with it below.
    ChooseKeyColours();
    Rebuild({ 360, 0, false, 0, 0, 0 });
    const PixelImage frame = ReadBitmap(g_view.m_hbmFrame);
    ASSERT_GT(frame.cx, 0);
    // The background between the lines; the axis lines cross at the centre.
    EXPECT_EQ(g_view.m_crKey, frame.At(114, 114));
    EXPECT_EQ(g_view.m_crKey, frame.At(170, 112));
    EXPECT_EQ(g_view.m_crScale, frame.At(110, 110));

    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // that would lose the colours.
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, frame.cx, frame.cy);
    ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    // A known black ground makes pixels that the paint fails to cover show up as differences.
    PatBlt(hdc, 0, 0, frame.cx, frame.cy, BLACKNESS);
    // Without a cursor direction the live layer only writes "---" at the value text point.
    g_view.m_dMeasured = std::numeric_limits<double>::infinity();
    PaintGauge(hdc);
    // The bitmap has to leave the DC before it is deleted, since DeleteObject fails on a selected
    // one.
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    const PixelImage painted = ReadBitmap(hbm);
    DeleteObject(hbm);
    ASSERT_EQ(frame.cx, painted.cx);
    ASSERT_EQ(frame.cy, painted.cy);
    const POINT ptText = { g_view.m_ptOriginClient.x + g_view.m_ptValueText.x,
                           g_view.m_ptOriginClient.y + g_view.m_ptValueText.y };
    int nDiffering = 0;
    // Leaves out a box of 40 pixels left and right and 20 above and below the text point, where
    // the live text may differ from the frame.
    for (int y = 0; y < frame.cy; y++)
        for (int x = 0; x < frame.cx; x++)
            if (std::abs(x - ptText.x) > 40 || std::abs(y - ptText.y) > 20)
                nDiffering += frame.At(x, y) != painted.At(x, y);
    EXPECT_EQ(0, nDiffering) << "away from the value text the paint copies the frame";
}

TEST_F(Frame, PaintWithoutAFrameDrawsNothing)
{
    // Takes the handle out of the view so that PaintGauge finds no frame; it is handed back at the
    // end, which keeps the bitmap owned.
    const HBITMAP hbmFrame = g_view.m_hbmFrame.Detach();
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, 8, 8);
    ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    PatBlt(hdc, 0, 0, 8, 8, WHITENESS);
    PaintGauge(hdc);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    EXPECT_EQ(RGB(255, 255, 255), ReadBitmap(hbm).At(4, 4));
    DeleteObject(hbm);
    g_view.m_hbmFrame.Reset(hbmFrame);
}

TEST_F(Frame, OversizedRadiusIsHalvedUntilTheBitmapFits)
{
    // A bitmap 200,002 pixels square exceeds what GDI creates; the rebuild must recover.
    const int nHuge = 100000;
    Rebuild({ 360, 0, false, 0, 0, 0 }, nHuge);
    const int r = g_view.m_nRadius;
    EXPECT_LT(r, nHuge);
    // Halves until the resulting radius is reached or passed, then compares exactly. A radius of
    // 12500 takes three steps and equals 100000 >> 3; 12000 would run on to 6250 and fail.
    int nHalvings = 0;
    for (int n = nHuge; n > r; n /= 2)
        nHalvings++;
    EXPECT_EQ(r, nHuge >> nHalvings) << "radius " << r << " is not a halving";
    if (r > 512) {
        ASSERT_NE(nullptr, g_view.m_hbmFrame);
        const RECT rc = WindowRect();
        EXPECT_GE(rc.right - rc.left, 2 * r);
    }
    // Still usable: a normal rebuild works again.
    Rebuild({ 180, 0, false, 0, 0, 0 });
    EXPECT_NE(nullptr, g_view.m_hbmFrame);
    EXPECT_TRUE(InOutline(0, 50));
}

namespace {

// Counts the window calls that reach the gauge: MoveWindow and SetWindowRgn each send
// WM_WINDOWPOSCHANGING.
int g_nPosChanging = 0;
// The procedure that CountingProc passes every message on to; it must be set before a message
// arrives there.
WNDPROC g_wndprocGauge = NULL;

int CountOf(const PixelImage& img, COLORREF cr)
{
    int n = 0;
    for (int y = 0; y < img.cy; y++)
        for (int x = 0; x < img.cx; x++)
            n += img.At(x, y) == cr;
    return n;
}

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_nPosChanging += message == WM_WINDOWPOSCHANGING;
    // What SetWindowLongPtrW returned may be a handle instead of a plain address, so it is called
    // through CallWindowProcW.
    return CallWindowProcW(g_wndprocGauge, hwnd, message, wParam, lParam);
}

} // namespace

TEST_F(Frame, ARebuildCallsTheWindowOnlyForAnotherPlaceSizeOrOutline)
{
    const COLORREF kGreen = RGB(0, 128, 0), kBlue = RGB(0, 0, 160);
    const Geometry half = { 180, 0, false, 0, 0, 0 };
    g_view.m_crScale = kBlue;
    // Gives the first row a known state to be compared with, before the counting begins.
    Rebuild(half);
    g_wndprocGauge = (WNDPROC)SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, (LONG_PTR)CountingProc);
    // The rows depend on their order, each being a change from the one before. The colours
    // alternate, so leftovers of the previous frame can be told apart. At "larger", the point 125
    // below the centre is inside only with radius 130, not 110.
    struct Row {
        const char* pszWhat;
        Geometry g;
        int nRadius;
        COLORREF crScale;
        bool bCalls;
        POINT ptInside, ptOutside;
    } rows[] = {
        { "another scale colour", half, 110, kGreen, false, { 0, 50 }, { 0, -50 } },
        { "and back", half, 110, kBlue, false, { 0, 50 }, { 0, -50 } },
        { "turned", { 180, 90, false, 0, 0, 0 }, 110, kGreen, true, { -50, 0 }, { 50, 0 } },
        { "turned back", half, 110, kBlue, true, { 0, 50 }, { 0, -50 } },
        { "larger", half, 130, kGreen, true, { 0, 125 }, { 0, -50 } },
        { "the margin", { 180, 0, false, 0, 4, 0 }, 130, kBlue, true, { 0, -3 }, { 0, -50 } },
    };
    for (const Row& row : rows) {
        g_nPosChanging = 0;
        g_view.m_crScale = row.crScale;
        Rebuild(row.g, row.nRadius);
        EXPECT_EQ(row.bCalls, g_nPosChanging > 0) << row.pszWhat;
        EXPECT_TRUE(InOutline(row.ptInside.x, row.ptInside.y)) << row.pszWhat;
        EXPECT_FALSE(InOutline(row.ptOutside.x, row.ptOutside.y)) << row.pszWhat;
        // The frame is drawn again either way: its lines take the new colour, none keeps the old.
        const PixelImage frame = ReadBitmap(g_view.m_hbmFrame);
        const COLORREF crOld = row.crScale == kGreen ? kBlue : kGreen;
        EXPECT_GT(CountOf(frame, row.crScale), 200) << row.pszWhat;
        EXPECT_EQ(0, CountOf(frame, crOld)) << row.pszWhat;
    }
    // Puts the gauge's own procedure back, so the window no longer runs through the counter when
    // the test ends.
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, (LONG_PTR)g_wndprocGauge);
}
