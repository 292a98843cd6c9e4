// What lies under the cursor, and what shape the cursor takes there, on the real window with
// the handle regions of its last frame.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/About.h"
#include "gauge/View.h"
#include "interact/HitTest.h"
#include "res/resource.h"
#include "tests/interact/InteractFixture.h"

namespace {

using Pointer = InteractTest;

HCURSOR ResourceCursor(WORD wId)
{
    return LoadCursorW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(wId));
}

struct Shape {
    int nShape;
    double dBase;
    bool bReverse;
    int nAway;
};

std::string Describe(const Shape& s)
{
    return std::to_string(s.nShape) + " base " + std::to_string(s.dBase) + (s.bReverse ? " reversed" : "")
           + " away " + std::to_string(s.nAway);
}

const Shape kShapes[] = {
    { 180, 0, false, 0 }, { 180, 0, true, 0 }, { 90, 30, false, 0 }, { 90, 30, true, 90 },
    { 360, 200, false, 0 },
};

} // namespace

TEST_F(Pointer, APressIsClassifiedSizeHandleFirstThenRotateHandleThenBody)
{
    for (const Shape& s : kShapes) {
        Reshape(s.nShape, s.dBase, s.bReverse, s.nAway);
        const POINT ptBody = Client(0, 0);
        for (bool bCtrl : { false, true }) {
            EXPECT_EQ(kDragResize, PressDragMode(SizeHandle(), bCtrl)) << Describe(s);
            EXPECT_EQ(kDragRotate, PressDragMode(TurnHandle(), bCtrl)) << Describe(s);
            EXPECT_EQ(bCtrl ? kDragRotate : kDragMove, PressDragMode(ptBody, bCtrl)) << Describe(s);
        }
        EXPECT_EQ(1, PopupMenuIndex(TurnHandle())) << Describe(s);
        EXPECT_EQ(0, PopupMenuIndex(SizeHandle())) << Describe(s);
        EXPECT_EQ(0, PopupMenuIndex(ptBody)) << Describe(s);
    }
}

TEST_F(Pointer, SpiralsOverTheRotateHandleTheClassArrowOverTheBody)
{
    const HCURSOR hcurArrow = LoadCursorW(NULL, IDC_ARROW);
    EXPECT_EQ(ResourceCursor(IDC_TURN), CursorShownAt(TurnHandle()));
    EXPECT_EQ(ResourceCursor(IDC_TURN_PRESSED), CursorShownAt(TurnHandle(), WM_LBUTTONDOWN));
    // The middle button does not press the spiral small.
    EXPECT_EQ(ResourceCursor(IDC_TURN), CursorShownAt(TurnHandle(), WM_MBUTTONDOWN));
    EXPECT_EQ(hcurArrow, CursorShownAt(Client(0, 40)));
    EXPECT_EQ(hcurArrow, CursorShownAt(Client(0, 40), WM_LBUTTONDOWN));
}

TEST_F(Pointer, OverTheSizeHandleTheDoubleArrowRunsAlongTheLineToTheCentre)
{
    // The handle's middle lies 97 pixels out, 9 to the scale's side of the line base + shape (base
    // - shape reversed): about 5.3 degrees back from that line. Directions below are the cursor's.
    const struct { int nShape; double dBase; bool bReverse; WORD wCursor; } rows[] = {
        { 180, 0, false, IDC_SIZE_0 },     // 174.7 degrees
        { 90, 0, false, IDC_SIZE_90 },     // 84.7
        { 90, 0, true, IDC_SIZE_90 },      // 275.3
        { 180, 30, false, IDC_SIZE_22 },   // 204.7
        { 180, 280, false, IDC_SIZE_90 },  // 94.7
        { 180, 355, false, IDC_SIZE_0 },   // 169.7
        { 180, 350, false, IDC_SIZE_157 }, // 164.7
        { 90, 45, false, IDC_SIZE_135 },   // 129.7
        { 360, 45, false, IDC_SIZE_45 },   // 39.7
    };
    for (const auto& row : rows) {
        Reshape(row.nShape, row.dBase, row.bReverse);
        const std::string strCase = std::to_string(row.nShape) + " base " + std::to_string(row.dBase);
        EXPECT_EQ(ResourceCursor(row.wCursor), CursorShownAt(SizeHandle())) << strCase;
        EXPECT_EQ(ResourceCursor(row.wCursor), CursorShownAt(SizeHandle(), WM_LBUTTONDOWN)) << strCase;
    }
}

TEST_F(Pointer, WhileTheAboutBoxIsOpenTheCursorStaysTheArrow)
{
    CAbout about;
    g_pAbout = &about;
    const HCURSOR hcurShown = CursorShownAt(TurnHandle());
    const HCURSOR hcurSize = CursorShownAt(SizeHandle());
    g_pAbout = NULL;
    EXPECT_EQ(LoadCursorW(NULL, IDC_ARROW), hcurShown);
    EXPECT_EQ(LoadCursorW(NULL, IDC_ARROW), hcurSize);
    EXPECT_EQ(ResourceCursor(IDC_TURN), CursorShownAt(TurnHandle()));
}

// The whole road through the platform: injected button presses over the handle, the messages
// they cause, and the cursor the window ends up showing.
TEST_F(Pointer, PressingTheRotateHandleShrinksTheSpiralUntilTheNextMove)
{
    auto inject = [](DWORD dwFlags) {
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = dwFlags;
        SendInput(1, &in, sizeof(in));
    };
    const POINT pt = Screen(TurnHandle());
    EXPECT_EQ(ResourceCursor(IDC_TURN), CursorShownAt(TurnHandle()));

    inject(MOUSEEVENTF_LEFTDOWN);
    PumpMessages();
    EXPECT_EQ(ResourceCursor(IDC_TURN_PRESSED), GetCursor());
    EXPECT_EQ(m_hwnd, GetCapture());

    inject(MOUSEEVENTF_LEFTUP);
    PumpMessages();
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(kDragNone, g_view.m_nDragMode);
    PlaceCursor({ pt.x + 1, pt.y });
    EXPECT_EQ(ResourceCursor(IDC_TURN), GetCursor());
}
