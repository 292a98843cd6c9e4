#include <gtest/gtest.h>

#include <windows.h>

#include "gauge/Loupe.h"

namespace {

bool Overlap(const RECT& a, const RECT& b)
{
    RECT rc;
    return IntersectRect(&rc, &a, &b) != FALSE;
}

bool Inside(const RECT& rcInner, const RECT& rcOuter)
{
    return rcInner.left >= rcOuter.left && rcInner.top >= rcOuter.top && rcInner.right <= rcOuter.right
        && rcInner.bottom <= rcOuter.bottom;
}

} // namespace

// The cursor's pixel fills the cell nearest the window's middle, and every pixel of the window
// shows some screen pixel: cut cells at the edges, never a blank strip.
TEST(LoupeView, PutsTheCursorsPixelInTheMiddleCellAndFillsTheWindow)
{
    struct Row {
        int nSide, nZoom;
        RECT rcSource; // around the cursor at (500, 300)
        POINT ptDest;
        LONG nCell;
    } rows[] = {
        { 160, 4, { 480, 280, 521, 321 }, { -2, -2 }, 78 },
        { 160, 2, { 460, 260, 541, 341 }, { -1, -1 }, 79 },
        { 160, 16, { 495, 295, 506, 306 }, { -8, -8 }, 72 },
        { 160, 3, { 474, 274, 528, 328 }, { 0, 0 }, 78 },
        { 240, 4, { 470, 270, 531, 331 }, { -2, -2 }, 118 },
        { 240, 16, { 493, 293, 508, 308 }, { 0, 0 }, 112 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nSide << " px at zoom " << row.nZoom);
        const LoupeView view = LoupeViewAt({ 500, 300 }, row.nSide, row.nZoom);
        EXPECT_EQ(row.rcSource.left, view.rcSource.left);
        EXPECT_EQ(row.rcSource.top, view.rcSource.top);
        EXPECT_EQ(row.rcSource.right, view.rcSource.right);
        EXPECT_EQ(row.rcSource.bottom, view.rcSource.bottom);
        EXPECT_EQ(row.ptDest.x, view.ptDest.x);
        EXPECT_EQ(row.ptDest.y, view.ptDest.y);
        EXPECT_EQ(row.nCell, view.rcCell.left);
        EXPECT_EQ(row.nCell + row.nZoom, view.rcCell.right);
        // The cursor's pixel lands on its cell.
        EXPECT_EQ(view.rcCell.left, view.ptDest.x + (500 - view.rcSource.left) * row.nZoom);
        EXPECT_EQ(view.rcCell.top, view.ptDest.y + (300 - view.rcSource.top) * row.nZoom);
        // The cells cover the window, and no whole cell lies outside it.
        const LONG nEnd = view.ptDest.x + (view.rcSource.right - view.rcSource.left) * row.nZoom;
        EXPECT_LE(view.ptDest.x, 0);
        EXPECT_GT(view.ptDest.x, -row.nZoom);
        EXPECT_GE(nEnd, row.nSide);
        EXPECT_LT(nEnd - row.nZoom, row.nSide);
        // The middle of the window lies on the cursor's cell.
        EXPECT_LE(view.rcCell.left, row.nSide / 2);
        EXPECT_GE(view.rcCell.right, row.nSide / 2);
    }
}

TEST(LoupeReach, KeepsPastTheShownPixelsAndTheCursorsPicture)
{
    const POINT pt = { 500, 300 };
    struct Row {
        int nSide, nZoom, nGap, nCursor, nReach;
    } rows[] = {
        { 160, 4, 8, 32, 32 },  // 21 pixels shown right of the cursor and 8 more: the cursor wins
        { 160, 2, 8, 32, 49 },  // 40 right of it, its own pixel, 8 more
        { 160, 16, 8, 32, 32 },
        { 240, 2, 12, 48, 73 }, // 144 DPI: 61 and 12
        { 240, 16, 12, 48, 48 },
    };
    for (const Row& row : rows) {
        const LoupeView view = LoupeViewAt(pt, row.nSide, row.nZoom);
        EXPECT_EQ(row.nReach, LoupeReach(view.rcSource, pt, row.nGap, row.nCursor))
            << row.nSide << " px at zoom " << row.nZoom;
    }
}

// Below and right of the cursor; on the other side at the monitor's right and bottom edges;
// on the cursor's own monitor even where the next one has room; never over what it shows.
TEST(PlaceLoupe, StandsBesideTheCursorOnItsMonitorAndGoesToTheOtherSideAtAnEdge)
{
    const RECT rcPrimary = { 0, 0, 1280, 1024 };
    const RECT rcLeftMonitor = { -1920, -200, 0, 880 };
    struct Row {
        const char* pszCase;
        POINT pt;
        RECT rcMonitor;
        int nSide, nZoom;
        POINT ptExpected;
    } rows[] = {
        { "middle", { 500, 300 }, rcPrimary, 160, 4, { 532, 332 } },
        { "top-left corner", { 0, 0 }, rcPrimary, 160, 4, { 32, 32 } },
        { "just fits right", { 1088, 300 }, rcPrimary, 160, 4, { 1120, 332 } },
        { "right edge", { 1089, 300 }, rcPrimary, 160, 4, { 1089 + 1 - 32 - 160, 332 } },
        { "bottom edge", { 500, 1000 }, rcPrimary, 160, 4, { 532, 1000 + 1 - 32 - 160 } },
        { "bottom-right corner", { 1279, 1023 }, rcPrimary, 160, 4, { 1088, 832 } },
        { "zoom 2 reaches further", { 1200, 300 }, rcPrimary, 160, 2, { 1200 + 1 - 49 - 160, 349 } },
        { "left monitor's right edge", { -5, 100 }, rcLeftMonitor, 160, 4, { -5 + 1 - 32 - 160, 132 } },
        { "left monitor's top", { -900, -200 }, rcLeftMonitor, 160, 4, { -868, -168 } },
        { "left monitor's bottom", { -900, 879 }, rcLeftMonitor, 160, 4, { -868, 879 + 1 - 32 - 160 } },
        { "144 DPI middle", { 500, 300 }, rcPrimary, 240, 4, { 548, 348 } },
        { "144 DPI right edge", { 1000, 300 }, rcPrimary, 240, 4, { 1000 + 1 - 48 - 240, 348 } },
        { "144 DPI bottom edge", { 500, 800 }, rcPrimary, 240, 4, { 548, 800 + 1 - 48 - 240 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const bool b144 = row.nSide == 240;
        const LoupeView view = LoupeViewAt(row.pt, row.nSide, row.nZoom);
        const int nReach = LoupeReach(view.rcSource, row.pt, b144 ? 12 : 8, b144 ? 48 : 32);
        const RECT rc = PlaceLoupe(row.pt, row.nSide, nReach, row.rcMonitor);
        EXPECT_EQ(row.ptExpected.x, rc.left);
        EXPECT_EQ(row.ptExpected.y, rc.top);
        EXPECT_EQ(row.nSide, rc.right - rc.left);
        EXPECT_EQ(row.nSide, rc.bottom - rc.top);
        EXPECT_TRUE(Inside(rc, row.rcMonitor));
        EXPECT_FALSE(Overlap(rc, view.rcSource));
        const RECT rcCursor = { row.pt.x, row.pt.y, row.pt.x + (b144 ? 48 : 32), row.pt.y + (b144 ? 48 : 32) };
        EXPECT_FALSE(Overlap(rc, rcCursor)) << "over the cursor's picture";
    }
}

// A monitor too small for the loupe on either side keeps it within its edges all the same.
TEST(PlaceLoupe, StaysOnAMonitorWithNoRoomOnEitherSide)
{
    const RECT rcSmall = { 0, 0, 200, 200 };
    const RECT rc = PlaceLoupe({ 100, 100 }, 160, 32, rcSmall);
    EXPECT_TRUE(Inside(rc, rcSmall));
}

TEST(LoupeZoomOf, TakesTwoToSixteenAndFourForAnythingElse)
{
    const struct {
        UINT uRead;
        int nZoom;
    } rows[] = {
        { 2, 2 }, { 3, 3 }, { 4, 4 }, { 16, 16 }, { 1, 4 }, { 0, 4 }, { 17, 4 }, { 0xFFFFFFFF, 4 }, { 0x80000010, 4 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.nZoom, LoupeZoomOf(row.uRead)) << row.uRead;
}
