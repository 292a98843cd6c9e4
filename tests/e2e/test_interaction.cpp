// The gauge handled with mouse and keyboard through injected input, read back from outside:
// the window's place and region, and the settings file it writes on close.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "res/resource.h"
#include "tests/e2e/Directions.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/Input.h"
#include "tests/support/Files.h"

namespace {

const int kRadius = 110;

RECT WindowRect(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

// The client origin is the corner of the square around the full circle, whatever the shape.
POINT CentreOnScreen(HWND hwnd, int nRadius)
{
    const RECT rc = WindowRect(hwnd);
    return { rc.left + nRadius, rc.top + nRadius };
}

POINT Offset(POINT pt, int dx, int dy)
{
    return { pt.x + dx, pt.y + dy };
}

bool SameRegion(HWND hwndA, HRGN hrgnB)
{
    HRGN hrgnA = CreateRectRgn(0, 0, 0, 0);
    const bool bSame = GetWindowRgn(hwndA, hrgnA) != ERROR && EqualRgn(hrgnA, hrgnB);
    DeleteObject(hrgnA);
    return bSame;
}

HRGN CopyWindowRegion(HWND hwnd)
{
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(hwnd, hrgn);
    return hrgn;
}

// TESSMAR_ANGLE as the settings file stores it: millionths of a degree in [0, 360).
long long StoredAngle(double dDegrees)
{
    while (dDegrees < 0)
        dDegrees += 360;
    return (long long)std::floor(dDegrees * 1000000.0 + 0.5);
}

class Interaction : public ::testing::Test {
protected:
    HWND Start(const wchar_t* pszName, const std::string& strIni = std::string())
    {
        m_pGauge.reset(new CGaugeProcess(pszName));
        return m_pGauge->Open(strIni);
    }
    // Esc as the user presses it; the program must end and leave its settings behind.
    void CloseWithEsc() { ASSERT_EQ(0u, m_pGauge->CloseWithEsc()); }
    std::string Ini(const char* pszKey) { return m_pGauge->Ini(pszKey); }
    void ExpectIni(std::initializer_list<std::pair<const char*, std::string>> keys)
    {
        for (const auto& key : keys)
            EXPECT_EQ(key.second, Ini(key.first)) << key.first;
    }

    std::unique_ptr<CGaugeProcess> m_pGauge;
};

} // namespace

TEST_F(Interaction, DraggingTheBodyMovesTheWindowByTheCursorsMovementOnly)
{
    HWND hwnd = Start(L"drag-body");
    ASSERT_NE(nullptr, hwnd);
    const RECT rcStart = WindowRect(hwnd);
    HRGN hrgnStart = CopyWindowRegion(hwnd);
    const POINT ptGrab = { 128, 128 + 60 };
    ASSERT_TRUE(DragWith(hwnd, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, ptGrab, Offset(ptGrab, 100, 50)));

    const RECT rcEnd = WindowRect(hwnd);
    EXPECT_EQ(rcStart.left + 100, rcEnd.left);
    EXPECT_EQ(rcStart.top + 50, rcEnd.top);
    EXPECT_EQ(rcStart.right - rcStart.left, rcEnd.right - rcEnd.left);
    EXPECT_EQ(rcStart.bottom - rcStart.top, rcEnd.bottom - rcEnd.top);
    EXPECT_TRUE(SameRegion(hwnd, hrgnStart));
    DeleteObject(hrgnStart);

    CloseWithEsc();
    ExpectIni({ { "GENTEN_PT_X", "228" }, { "GENTEN_PT_Y", "178" }, { "TESSMAR_ANGLE", "0" },
                { "TESSMAR_RADIUS", "110" }, { "REVERSE_F", "0" } });
}

TEST_F(Interaction, CtrlDraggingTheBodyTurnsWithTheGrabbedPointUnderTheCursor)
{
    HWND hwnd = Start(L"drag-ctrl");
    ASSERT_NE(nullptr, hwnd);
    const POINT ptCentre = CentreOnScreen(hwnd, kRadius);
    ASSERT_EQ(128, ptCentre.x);
    const POINT ptGrab = Offset(ptCentre, 60, 40);
    const POINT ptDrop = Offset(ptCentre, -40, 60);
    ASSERT_TRUE(DragWith(hwnd, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, ptGrab, ptDrop, 4, { VK_CONTROL }));

    // Turned by 90 degrees: the half disc now lies left of the centre, which did not move.
    const POINT ptNow = CentreOnScreen(hwnd, kRadius);
    EXPECT_EQ(ptCentre.x, ptNow.x);
    EXPECT_EQ(ptCentre.y, ptNow.y);
    EXPECT_TRUE(RegionHolds(hwnd, kRadius - 60, kRadius));
    EXPECT_FALSE(RegionHolds(hwnd, kRadius + 60, kRadius));

    CloseWithEsc();
    const long long llExpected = StoredAngle(ScreenDegrees(-40, 60) - ScreenDegrees(60, 40));
    EXPECT_NEAR((double)llExpected, std::stod(Ini("TESSMAR_ANGLE")), 1.0);
    ExpectIni({ { "GENTEN_PT_X", "128" }, { "GENTEN_PT_Y", "128" }, { "TESSMAR_RADIUS", "110" } });
}

// The gauge reads Ctrl and Shift when it handles a key, so each key's effect is awaited before
// the modifiers change; keys bound to nothing are followed, with the same modifiers held, by one
// that does something.
TEST_F(Interaction, ArrowsMoveTheWindowAndCtrlArrowsTurnItAboutItsCentre)
{
    HWND hwnd = Start(L"keys");
    ASSERT_NE(nullptr, hwnd);
    ASSERT_TRUE(ClickToFocus(hwnd, { 128, 128 + 60 }));
    const RECT rcStart = WindowRect(hwnd);
    auto movedBy = [&](int dx, int dy) {
        return WaitUntil([&] {
            const RECT rc = WindowRect(hwnd);
            return rc.left == rcStart.left + dx && rc.top == rcStart.top + dy;
        });
    };
    TapKey(VK_RIGHT);
    ASSERT_TRUE(movedBy(1, 0));
    TapKey(VK_RIGHT);
    ASSERT_TRUE(movedBy(2, 0));
    TapKey(VK_DOWN);
    ASSERT_TRUE(movedBy(2, 1));
    TapKey(VK_RIGHT);
    ASSERT_TRUE(movedBy(3, 1));
    TapKey(VK_DOWN);
    ASSERT_TRUE(movedBy(3, 2));

    // Ctrl+Up and Ctrl+Down do nothing; Ctrl+Right turns from 0 to 1 degree about the centre
    // where the window is now.
    auto turned = [&](HRGN hrgnBefore) {
        const bool bTurned = WaitUntil([&] { return !SameRegion(hwnd, hrgnBefore); });
        DeleteObject(hrgnBefore);
        return bTurned;
    };
    HRGN hrgnUnturned = CopyWindowRegion(hwnd);
    KeyDown(VK_CONTROL);
    TapKey(VK_UP);
    TapKey(VK_DOWN);
    TapKey(VK_RIGHT);
    ASSERT_TRUE(turned(hrgnUnturned));
    KeyUp(VK_CONTROL);
    EXPECT_TRUE(movedBy(3, 2));
    POINT ptCentre = CentreOnScreen(hwnd, kRadius);
    EXPECT_EQ(131, ptCentre.x);
    EXPECT_EQ(130, ptCentre.y);

    // With Shift as well, to the next multiples of 5: 5, then 10.
    KeyDown(VK_CONTROL);
    KeyDown(VK_SHIFT);
    for (int i = 0; i < 2; i++) {
        HRGN hrgnBefore = CopyWindowRegion(hwnd);
        TapKey(VK_RIGHT);
        ASSERT_TRUE(turned(hrgnBefore));
    }
    KeyUp(VK_CONTROL);

    // Shift alone: Left and Up do nothing, Esc closes as without it.
    TapKey(VK_LEFT);
    TapKey(VK_UP);
    TapKey(VK_ESCAPE);
    ASSERT_EQ(0u, m_pGauge->WaitExit());
    KeyUp(VK_SHIFT);
    ExpectIni({ { "GENTEN_PT_X", "131" }, { "GENTEN_PT_Y", "130" }, { "TESSMAR_ANGLE", "10000000" } });
}

TEST_F(Interaction, ReversingKeepsTheCentreAfterArrowMoves)
{
    HWND hwnd = Start(L"reverse");
    ASSERT_NE(nullptr, hwnd);
    ASSERT_TRUE(ClickToFocus(hwnd, { 128, 128 + 60 }));
    const RECT rcStart = WindowRect(hwnd);
    TapKey(VK_LEFT);
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(hwnd).left == rcStart.left - 1; }));
    TapKey(VK_UP);
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(hwnd).top == rcStart.top - 1; }));

    PostMessageW(hwnd, WM_COMMAND, ID_REVERSE, 0);
    // Reversed, the half disc lies above the base line.
    ASSERT_TRUE(WaitUntil([&] { return RegionHolds(hwnd, kRadius, kRadius - 60); }));
    EXPECT_FALSE(RegionHolds(hwnd, kRadius, kRadius + 60));
    const POINT ptCentre = CentreOnScreen(hwnd, kRadius);
    EXPECT_EQ(127, ptCentre.x);
    EXPECT_EQ(127, ptCentre.y);

    CloseWithEsc();
    ExpectIni({ { "GENTEN_PT_X", "127" }, { "GENTEN_PT_Y", "127" }, { "REVERSE_F", "1" } });
}

TEST_F(Interaction, ABaseDirectionChosenWhileHiddenShowsTheGauge)
{
    HWND hwnd = Start(L"base-hidden");
    ASSERT_NE(nullptr, hwnd);
    PostMessageW(hwnd, WM_COMMAND, ID_HIDE, 0);
    ASSERT_TRUE(WaitUntil([hwnd] { return !IsWindowVisible(hwnd); }));

    PostMessageW(hwnd, WM_COMMAND, ID_BASE_UP, 0);
    ASSERT_TRUE(WaitUntil([hwnd] { return IsWindowVisible(hwnd) != FALSE; }));
    // Base line pointing up: the half disc lies to its clockwise side, the right.
    EXPECT_TRUE(RegionHolds(hwnd, kRadius + 60, kRadius));
    EXPECT_FALSE(RegionHolds(hwnd, kRadius - 60, kRadius));
    const POINT ptCentre = CentreOnScreen(hwnd, kRadius);
    EXPECT_EQ(128, ptCentre.x);
    EXPECT_EQ(128, ptCentre.y);

    CloseWithEsc();
    ExpectIni({ { "TESSMAR_ANGLE", "270000000" } });
}

TEST_F(Interaction, DraggingTheRotateHandleSnapsWithShiftOrTheMiddleButton)
{
    const struct { const wchar_t* pszName; DWORD dwDown, dwUp; bool bShift; } rows[] = {
        { L"drag-turn-shift", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true },
        { L"drag-turn-middle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bShift ? "Shift" : "middle button");
        // Now and then Wine loses the Shift of a drag although the test finds it held
        // (docs/wine-testing.md): a Shift drag gets three tries.
        for (int nTry = 0; nTry < (row.bShift ? 3 : 1); nTry++) {
            HWND hwnd = Start(row.pszName);
            ASSERT_NE(nullptr, hwnd);
            const POINT ptCentre = CentreOnScreen(hwnd, kRadius);
            // The circle mark's middle: 96 along the base line and 9 toward the scale.
            const POINT ptHandle = Offset(ptCentre, 96, 9);
            if (row.bShift)
                ASSERT_TRUE(DragWith(hwnd, row.dwDown, row.dwUp, ptHandle, Offset(ptCentre, 50, 80), 4, { VK_SHIFT }));
            else
                ASSERT_TRUE(DragWith(hwnd, row.dwDown, row.dwUp, ptHandle, Offset(ptCentre, 50, 80)));
            const POINT ptNow = CentreOnScreen(hwnd, kRadius);
            EXPECT_EQ(ptCentre.x, ptNow.x);
            EXPECT_EQ(ptCentre.y, ptNow.y);
            CloseWithEsc();
            const std::string strAngle = Ini("TESSMAR_ANGLE");
            if (strAngle == "55000000")
                break;
            std::printf("note: try %d of the %s drag stored %s\n", nTry + 1, row.bShift ? "Shift" : "middle button",
                        strAngle.c_str());
        }
        // Unsnapped the base line would stand at 58.0 - 5.4 = 52.6 degrees.
        ExpectIni({ { "TESSMAR_ANGLE", "55000000" }, { "GENTEN_PT_X", "128" }, { "GENTEN_PT_Y", "128" } });
    }
}

TEST_F(Interaction, DraggingTheSizeHandleResizesAndTurnsTheScaleToTheCursorsSide)
{
    HWND hwnd = Start(L"drag-size", "GENTEN_PT_X=500\r\nGENTEN_PT_Y=400\r\n");
    ASSERT_NE(nullptr, hwnd);
    const POINT ptCentre = CentreOnScreen(hwnd, kRadius);
    ASSERT_EQ(500, ptCentre.x);
    // The square mark's middle: 97 along the 180-degree line, 9 toward the scale; dragged to
    // the other side of the base line.
    const POINT ptHandle = Offset(ptCentre, -97, 9);
    ASSERT_TRUE(DragWith(hwnd, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, ptHandle, Offset(ptCentre, -150, -40)));

    const int nRadius = (int)std::floor(std::hypot(150.0, 40.0) + 110 - std::hypot(97.0, 9.0) + 0.5);
    const POINT ptNow = CentreOnScreen(hwnd, nRadius);
    EXPECT_EQ(500, ptNow.x);
    EXPECT_EQ(400, ptNow.y);
    EXPECT_TRUE(RegionHolds(hwnd, nRadius, nRadius - 150));
    EXPECT_FALSE(RegionHolds(hwnd, nRadius, nRadius + 60));
    CloseWithEsc();
    ExpectIni({ { "TESSMAR_RADIUS", std::to_string(nRadius) }, { "REVERSE_F", "1" },
                { "GENTEN_PT_X", "500" }, { "GENTEN_PT_Y", "400" }, { "TESSMAR_ANGLE", "0" } });
}
