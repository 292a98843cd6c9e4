// Drags driven through BeginDrag, DragTo and EndDrag on the real window, and through its mouse
// messages; read back from the gauge object, the window's place and its region.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <functional>
#include <string>

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "interact/Drag.h"
#include "interact/HitTest.h"
#include "interact/Keys.h"
#include "res/resource.h"
#include "tests/interact/InteractFixture.h"
#include "window/Layout.h"
#include "window/Styling.h"

namespace {

const double kPi = 3.141592653589793;

class Drags : public InteractTest {
protected:
    bool RegionHolds(int dx, int dy)
    {
        HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
        const POINT pt = Client(dx, dy);
        const bool bIn = GetWindowRgn(m_hwnd, hrgn) != ERROR && PtInRegion(hrgn, pt.x, pt.y);
        DeleteObject(hrgn);
        return bIn;
    }
    void ExpectCentreKept(const std::string& strCase)
    {
        const POINT pt = CentreOnScreen();
        EXPECT_EQ(640, pt.x) << strCase;
        EXPECT_EQ(512, pt.y) << strCase;
        RECT rc;
        GetWindowRect(m_hwnd, &rc);
        EXPECT_EQ(640 - g_view.m_nRadius, rc.left) << strCase;
    }
    double GrabbedDistance(POINT ptClient) const
    {
        return std::hypot((double)(ptClient.x - g_view.m_ptOriginClient.x),
                          (double)(ptClient.y - g_view.m_ptOriginClient.y));
    }
};

} // namespace

TEST_F(Drags, ResizingFollowsTheCursorAndTurnsTheScaleToItsSide)
{
    struct Row {
        int nShape;
        int dx, dy;        // where the size handle is dragged, from the centre (base line 0)
        bool bReverse;
        int nAway;
        POINT ptInside;    // a point the new outline holds
    } rows[] = {
        { 180, -150, 40, false, 0, { 0, 60 } },
        { 180, -150, -40, true, 0, { 0, -60 } },
        { 90, 60, 80, false, 0, { 40, 40 } },
        { 90, -60, 80, false, 90, { -40, 40 } },
        { 90, -60, -80, true, 90, { -40, -40 } },
        { 360, 120, 50, true, 0, { -60, -60 } },
        { 360, 120, -50, false, 0, { -60, -60 } },
    };
    for (const Row& row : rows) {
        Reshape(row.nShape, 0);
        const std::string strCase = std::to_string(row.nShape) + " to (" + std::to_string(row.dx) + ", "
                                    + std::to_string(row.dy) + ")";
        const POINT ptGrab = SizeHandle();
        const double dAnchor = 110 - GrabbedDistance(ptGrab);
        BeginDrag(ptGrab, m_hwnd, false);
        ASSERT_EQ(kDragResize, g_view.m_nDragMode) << strCase;
        EXPECT_EQ(110, g_view.m_nRadius) << "no jump at the press: " << strCase;

        EXPECT_FALSE(DragTo(Client(row.dx, row.dy), m_hwnd, FALSE));
        EndDrag(m_hwnd);
        const int nExpected = (int)std::floor(std::hypot(row.dx, row.dy) + dAnchor + 0.5);
        EXPECT_EQ(nExpected, g_view.m_nRadius) << strCase;
        EXPECT_EQ(row.bReverse, g_view.m_bReverse) << strCase;
        EXPECT_EQ(row.nAway, g_view.m_nAway) << strCase;
        EXPECT_TRUE(RegionHolds(row.ptInside.x, row.ptInside.y)) << strCase;
        ExpectCentreKept(strCase);
    }
}

TEST_F(Drags, TheSizeHandleDraggedOntoTheCentreGivesTheShapesMinimum)
{
    for (int nShape : { 180, 90, 360 }) {
        Reshape(nShape, 0);
        BeginDrag(SizeHandle(), m_hwnd, false);
        DragTo(Client(0, 0), m_hwnd, FALSE);
        EndDrag(m_hwnd);
        EXPECT_EQ(MinRadiusOf(nShape), g_view.m_nRadius) << nShape;
        ExpectCentreKept(std::to_string(nShape));
    }
}

TEST_F(Drags, AResizeDragIsNotLayeredAndEndingItTwiceChangesNothing)
{
    g_view.m_nLayeredMode = 1;
    ApplyLayeredStyle(m_hwnd);
    ASSERT_TRUE(GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    BeginDrag(SizeHandle(), m_hwnd, false);
    DragTo(Client(-130, 10), m_hwnd, FALSE);
    EXPECT_FALSE(GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(LoadCursorW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDC_SIZE_0)), GetCursor());
    for (int i = 0; i < 2; i++) {
        EndDrag(m_hwnd);
        EXPECT_TRUE(GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
        EXPECT_EQ(kDragNone, g_view.m_nDragMode);
    }
    const int nRadius = g_view.m_nRadius;
    EXPECT_FALSE(DragTo(Client(-30, 30), m_hwnd, FALSE));
    EXPECT_EQ(nRadius, g_view.m_nRadius) << "no drag after the end";
}

TEST_F(Drags, TurningKeepsTheGrabbedPointUnderTheCursorAndSnapsOnRequest)
{
    // The rotate handle's middle is 96 out and 9 to the side: 5.36 degrees past the base line.
    const double dGrab = std::atan2(9.0, 96.0) * 180 / kPi;
    const double dFree = std::atan2(100.0, 0.0) * 180 / kPi - dGrab;
    const struct { int nKind; BOOL bSnap; double dBase; } rows[] = {
        { 0, FALSE, dFree }, { 0, TRUE, 85.0 }, { 3, TRUE, 86.4 }, { 3, FALSE, dFree },
    };
    for (const auto& row : rows) {
        Reshape(180, 0);
        g_view.m_nMeasureKind = row.nKind;
        BeginDrag(TurnHandle(), m_hwnd, false);
        ASSERT_EQ(kDragRotate, g_view.m_nDragMode);
        EXPECT_NEAR(0.0, g_view.m_dBaseAngle, 1e-9) << "no jump at the press";
        EXPECT_TRUE(DragTo(Client(0, 100), m_hwnd, row.bSnap));
        EndDrag(m_hwnd);
        EXPECT_NEAR(row.dBase, g_view.m_dBaseAngle, 1e-9) << "kind " << row.nKind << " snap " << row.bSnap;
        ExpectCentreKept("turned");
    }
    g_view.m_nMeasureKind = 0;
}

TEST_F(Drags, CtrlTurnsFromAnywhereReversedOrNot)
{
    for (bool bReverse : { false, true }) {
        Reshape(180, 30, bReverse);
        const int dy = bReverse ? -50 : 50;
        BeginDrag(Client(40, dy), m_hwnd, true);
        ASSERT_EQ(kDragRotate, g_view.m_nDragMode);
        EXPECT_EQ(LoadCursorW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDC_TURN_PRESSED)), GetCursor());
        DragTo(Client(-dy, 40), m_hwnd, FALSE);
        EndDrag(m_hwnd);
        // The grabbed point went a quarter turn clockwise on the screen, and the base line with
        // it, whichever way the scale runs.
        EXPECT_NEAR(120.0, g_view.m_dBaseAngle, 1e-9) << bReverse;
    }
}

TEST_F(Drags, APressOnTheBodyMovesOnlyWhenTheMouseMoves)
{
    Reshape(180, 0);
    RECT rcBefore;
    GetWindowRect(m_hwnd, &rcBefore);
    const POINT ptScreen = Screen(Client(10, 50));
    PlaceCursor(ptScreen);
    BeginDrag(Client(10, 50), m_hwnd, false);
    ASSERT_EQ(kDragMove, g_view.m_nDragMode);
    EXPECT_EQ(ptScreen.x - rcBefore.left, g_view.m_ptDragOffset.x);
    EXPECT_EQ(ptScreen.y - rcBefore.top, g_view.m_ptDragOffset.y);
    RECT rcPressed;
    GetWindowRect(m_hwnd, &rcPressed);
    EXPECT_TRUE(EqualRect(&rcBefore, &rcPressed));

    PlaceCursor({ ptScreen.x + 30, ptScreen.y - 20 });
    EXPECT_FALSE(DragTo(Client(0, 0), m_hwnd, FALSE));
    EndDrag(m_hwnd);
    RECT rcAfter;
    GetWindowRect(m_hwnd, &rcAfter);
    EXPECT_EQ(rcBefore.left + 30, rcAfter.left);
    EXPECT_EQ(rcBefore.top - 20, rcAfter.top);
    EXPECT_EQ(640, g_view.m_ptOrigin.x) << "the centre is re-anchored only by the next change";
}

// Through the window's mouse messages: the middle button always snaps, the left one with Shift;
// 358 snaps to 360 and the icon index brings it back to 0.
TEST_F(Drags, MouseMovesSnapWithShiftOrTheMiddleButton)
{
    const struct { WPARAM wButtons; double dBase; } rows[] = {
        { MK_LBUTTON, -1.35 }, { MK_LBUTTON | MK_SHIFT, 0.0 }, { MK_MBUTTON, 0.0 }, { MK_MBUTTON | MK_SHIFT, 0.0 },
    };
    // The grabbed point at 5.36 degrees moved to atan2(7, 100) = 4.00 degrees: base -1.35.
    const double dFree = (std::atan2(7.0, 100.0) - std::atan2(9.0, 96.0)) * 180 / kPi;
    for (const auto& row : rows) {
        Reshape(180, 0);
        PlaceCursor(Screen(TurnHandle()));
        SendMessageW(m_hwnd, (row.wButtons & MK_MBUTTON) ? WM_MBUTTONDOWN : WM_LBUTTONDOWN, row.wButtons, 0);
        ASSERT_EQ(m_hwnd, GetCapture());
        PlaceCursor(Screen(Client(100, 7)));
        SendMessageW(m_hwnd, WM_MOUSEMOVE, row.wButtons, 0);
        // Part way the snapped angle is 360, which the tray's icon index then normalised.
        const double dExpected = row.dBase == 0.0 ? 0.0 : dFree + 360.0;
        EXPECT_NEAR(dExpected, g_view.m_dBaseAngle, 1e-9) << "buttons " << row.wButtons;
        SendMessageW(m_hwnd, (row.wButtons & MK_MBUTTON) ? WM_MBUTTONUP : WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(nullptr, GetCapture());
        EXPECT_EQ(kDragNone, g_view.m_nDragMode);
    }
}

TEST_F(Drags, SnappingWithoutTheIconIndexLeavesAFullTurn)
{
    Reshape(180, 0);
    BeginDrag(TurnHandle(), m_hwnd, false);
    DragTo(Client(100, 7), m_hwnd, TRUE);
    EndDrag(m_hwnd);
    EXPECT_EQ(360.0, g_view.m_dBaseAngle);
}

// Arrow keys move only the window; every change of geometry afterwards turns about where the
// centre is now.
TEST_F(Drags, GeometryChangesKeepTheCentreWhereArrowKeysMovedIt)
{
    const struct {
        const char* pszChange;
        std::function<void()> change;
    } rows[] = {
        { "key turn", [this] { RotateByKeys(m_hwnd, 5); } },
        { "reverse", [this] { ToggleReverse(m_hwnd); } },
        { "base up", [this] { SetBaseAngle(m_hwnd, 270.0); } },
        { "rotate drag", [this] {
              BeginDrag(TurnHandle(), m_hwnd, false);
              DragTo(Client(30, 90), m_hwnd, FALSE);
              EndDrag(m_hwnd);
          } },
        { "resize drag", [this] {
              BeginDrag(SizeHandle(), m_hwnd, false);
              DragTo(Client(-140, 20), m_hwnd, FALSE);
              EndDrag(m_hwnd);
          } },
    };
    for (const auto& row : rows) {
        Reshape(180, 0);
        MoveByKeys(m_hwnd, 5, 0);
        MoveByKeys(m_hwnd, 0, -3);
        EXPECT_EQ(640, g_view.m_ptOrigin.x) << "keys leave the stored centre alone";
        row.change();
        const POINT pt = CentreOnScreen();
        EXPECT_EQ(645, pt.x) << row.pszChange;
        EXPECT_EQ(509, pt.y) << row.pszChange;
        EXPECT_EQ(645, g_view.m_ptOrigin.x) << row.pszChange;
        EXPECT_EQ(509, g_view.m_ptOrigin.y) << row.pszChange;
    }
}
