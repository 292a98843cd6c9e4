// Changes of the centre or the base line that come without a mouse move: the reading is taken
// again from where the cursor rests, on the real window, read back before any further message.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "gauge/Value.h"
#include "gauge/View.h"
#include "interact/Keys.h"
#include "interact/TwoLines.h"
#include "res/resource.h"
#include "window/Layout.h"
#include "tests/interact/InteractFixture.h"

namespace {

class Reading : public InteractTest {
protected:
    // The angle the plate must show for the cursor where it is, from the centre as it is now.
    double AngleToCursor() const
    {
        POINT pt;
        GetCursorPos(&pt);
        const POINT ptCentre = CentreOnScreen();
        return AngleToOffset(pt.x - ptCentre.x, pt.y - ptCentre.y, g_view.m_dBaseAngle, g_view.m_bReverse);
    }
    void Command(WORD wId) { SendMessageW(m_hwnd, WM_COMMAND, wId, 0); }
};

} // namespace

TEST_F(Reading, ChangesWithoutAMouseMoveReadTheCursorWhereItRests)
{
    const struct {
        const char* pszChange;
        std::function<void()> change;
    } rows[] = {
        { "three Ctrl+Right", [this] { for (int i = 0; i < 3; i++) RotateByKeys(m_hwnd, 1); } },
        { "Ctrl+Shift+Left", [this] { RotateByKeys(m_hwnd, -5); } },
        { "Right arrow", [this] { SendMessageW(m_hwnd, WM_KEYDOWN, VK_RIGHT, 0); } },
        { "Up arrow", [this] { SendMessageW(m_hwnd, WM_KEYDOWN, VK_UP, 0); } },
        { "Reverse", [this] { Command(ID_REVERSE); } },
        { "base up", [this] { Command(ID_BASE_UP); } },
        { "base left", [this] { Command(ID_BASE_LEFT); } },
        { "base down", [this] { Command(ID_BASE_DOWN); } },
        { "base right", [this] { Command(ID_BASE_RIGHT); } },
    };
    // Close to the centre, where one pixel turns the reading by a visible amount.
    const POINT ptRest = { 640 - 20, 512 + 9 };
    for (const auto& row : rows) {
        Reshape(180, 12.3);
        PlaceCursor(ptRest);
        POINT ptClient = ptRest;
        ScreenToClient(m_hwnd, &ptClient);
        TrackCursor(ptClient, m_hwnd);
        const double dBefore = g_view.m_dMeasured;
        row.change();
        const double dExpected = AngleToCursor();
        EXPECT_NE(dBefore, dExpected) << "the change must move the reading: " << row.pszChange;
        EXPECT_DOUBLE_EQ(dExpected, g_view.m_dMeasured) << row.pszChange;
    }
}

TEST_F(Reading, ADpiChangeReadsTheCursorFromTheCentresNewPlace)
{
    Reshape(180, 0);
    PlaceCursor({ 300, 700 });
    POINT ptClient = { 300, 700 };
    ScreenToClient(m_hwnd, &ptClient);
    TrackCursor(ptClient, m_hwnd);
    RECT rcSuggested = { 500, 300, 500 + 331, 300 + 331 };
    SendMessageW(m_hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&rcSuggested));
    EXPECT_DOUBLE_EQ(AngleToCursor(), g_view.m_dMeasured);
}

// A held reading stays through every re-read that neither moves nor turns the gauge: a DPI
// change, a re-layout as Apply makes it, a gauge shown again.
TEST_F(Reading, AHeldReadingStaysThroughReReadsThatNeitherMoveNorTurnTheGauge)
{
    Reshape(180, 12.3);
    PlaceCursor({ 640 - 20, 512 + 9 });
    POINT ptClient = { 640 - 20, 512 + 9 };
    ScreenToClient(m_hwnd, &ptClient);
    TrackCursor(ptClient, m_hwnd);
    ToggleHold(m_hwnd);
    ASSERT_TRUE(g_view.m_bHeld);
    const double dHeld = g_view.m_dMeasured;
    PlaceCursor({ 300, 700 });
    RefreshLayout(m_hwnd);
    EXPECT_EQ(dHeld, g_view.m_dMeasured) << "re-layout";
    PrepareShow(m_hwnd);
    EXPECT_EQ(dHeld, g_view.m_dMeasured) << "shown again";
    RECT rcSuggested = { 500, 300, 500 + 331, 300 + 331 };
    SendMessageW(m_hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&rcSuggested));
    EXPECT_EQ(dHeld, g_view.m_dMeasured) << "DPI change";
    EXPECT_TRUE(g_view.m_bHeld);
    ToggleHold(m_hwnd);
    EXPECT_DOUBLE_EQ(AngleToCursor(), g_view.m_dMeasured) << "let go, it reads the cursor again";
}

// Snapped to a line, Base to cursor lays the base along the line rather than toward the cursor's
// pixel, which lies a fraction of a pixel off it; unsnapped, toward the cursor.
TEST_F(Reading, BaseToCursorTakesTheSnappedLinesDirection)
{
    for (bool bSnapped : { false, true }) {
        Reshape(180, 0.0);
        PlaceCursor({ 640 + 100, 512 + 60 });
        g_view.m_bSnapped = bSnapped;
        g_view.m_dSnapDirection = 31.25;
        BaseToCursor(m_hwnd);
        const double dToCursor = AngleToOffset(100, 60, 0.0, false);
        EXPECT_DOUBLE_EQ(bSnapped ? 31.25 : dToCursor, g_view.m_dBaseAngle) << "snapped " << bSnapped;
    }
    g_view.m_bSnapped = false;
}
