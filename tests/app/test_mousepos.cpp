#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "app/WndProc.h"
#include "copies/Plural.h"
#include "gauge/Angles.h"
#include "gauge/View.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/Pixels.h"

namespace {

const POINT kCentre = { 400, 300 };

class MousePos : public GaugeWindowTest {
protected:
    void SetUp() override
    {
        // The cursor rests away from the gauge, so no real move interferes.
        SetCursorPos(1270, 10);
        ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=400\r\nGENTEN_PT_Y=300\r\nTEMAE=1\r\n"));
    }
    void TearDown() override
    {
        g_plural.m_list.RemoveAll();
        GaugeWindowTest::TearDown();
    }

    static LPARAM Screen(int x, int y) { return PackCursorPos({ x, y }); }
};

HWND MessageWindow()
{
    return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
}

std::vector<MSG> Take(HWND hwnd)
{
    std::vector<MSG> posted;
    MSG msg;
    // WM_QUIT passes every window filter; the closing gauge posts it.
    while (PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT)
            posted.push_back(msg);
    return posted;
}

int g_nPaints = 0;
LRESULT CALLBACK CountingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        g_nPaints++;
    return GaugeWndProc(hwnd, message, wParam, lParam);
}

// What the window shows on the screen now.
PixelImage ScreenOf(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HDC hdcWindow = GetDC(hwnd);
    HDC hdc = CreateCompatibleDC(hdcWindow);
    HBITMAP hbm = CreateCompatibleBitmap(hdcWindow, rc.right, rc.bottom);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, rc.right, rc.bottom, hdcWindow, 0, 0, SRCCOPY);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    ReleaseDC(hwnd, hdcWindow);
    PixelImage img = ReadBitmap(hbm);
    DeleteObject(hbm);
    return img;
}

// The middle of the mark that the screen direction would get.
COLORREF MarkPixel(const PixelImage& img, double dDirection)
{
    const POINT pt = PointAt(g_view.m_nRadius - 5, 0, false, DegreesToRadians(dDirection));
    return img.At(g_view.m_ptOriginClient.x + pt.x, g_view.m_ptOriginClient.y + pt.y);
}

} // namespace

TEST(CursorPacking, SixteenSignedBitsEachWay)
{
    EXPECT_EQ((LPARAM)0x012CFFEC, PackCursorPos({ -20, 300 }));
    const POINT pt = UnpackCursorPos(0x012CFFEC);
    EXPECT_EQ(-20, pt.x);
    EXPECT_EQ(300, pt.y);
    const POINT ptUp = UnpackCursorPos(PackCursorPos({ 1500, -1 }));
    EXPECT_EQ(1500, ptUp.x);
    EXPECT_EQ(-1, ptUp.y);
}

TEST_F(MousePos, PositionLeftOfThePrimaryScreenGivesTheAngleTheScreenShows)
{
    // (-20, 300) lies straight left of the centre (400, 300).
    SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, 0x012CFFEC);
    EXPECT_DOUBLE_EQ(180.0, g_view.m_dMeasured);
    SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, Screen(kCentre.x, kCentre.y + 50));
    EXPECT_DOUBLE_EQ(90.0, g_view.m_dMeasured);
    SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, Screen(kCentre.x, kCentre.y));
    EXPECT_TRUE(std::isinf(g_view.m_dMeasured));
}

// The hook posts physical pixels and the window works in them: no point is converted, so a
// position far outside the window reads the angle the screen shows, at any DPI of the window.
TEST_F(MousePos, PositionsFarOutsideTheWindowReadTheirScreenAngleAtEveryDpi)
{
    // The suggested places put the centre (R 110 scaled) at (400, 300) again.
    const struct { int nDpi; int nScaledRadius; } dpis[] = { { 144, 165 }, { 120, 138 }, { 192, 220 }, { 96, 110 } };
    const POINT points[] = { { 1279, 300 }, { 0, 300 }, { 400, 1023 }, { 400, 0 }, { -500, -600 },
                             { 2000, 1100 }, { 1279, 1023 }, { 565, 300 }, { 401, 300 } };
    for (const auto& dpi : dpis) {
        RECT rc = { kCentre.x - dpi.nScaledRadius, kCentre.y - dpi.nScaledRadius, 0, 0 };
        rc.right = rc.left + 2 * dpi.nScaledRadius + 1;
        rc.bottom = rc.top + 2 * dpi.nScaledRadius + 1;
        SendMessageW(m_hwnd, WM_DPICHANGED, MAKEWPARAM(dpi.nDpi, dpi.nDpi), reinterpret_cast<LPARAM>(&rc));
        for (POINT pt : points) {
            SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, Screen(pt.x, pt.y));
            double dExpected = std::atan2(pt.y - kCentre.y, pt.x - kCentre.x) * 180.0 / kPi;
            if (dExpected < 0)
                dExpected += 360.0;
            EXPECT_NEAR(dExpected, g_view.m_dMeasured, 1e-9) << dpi.nDpi << " DPI, (" << pt.x << ", " << pt.y << ")";
        }
    }
}

TEST_F(MousePos, OnlyPositionsFromTheHookAreRelayed)
{
    HWND hwndOther = MessageWindow();
    g_plural.m_list.AddTail(hwndOther);
    SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, Screen(500, 300));
    EXPECT_TRUE(Take(hwndOther).empty());
    SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 1, 0x012CFFEC);
    const std::vector<MSG> relayed = Take(hwndOther);
    ASSERT_EQ(1u, relayed.size());
    EXPECT_EQ((UINT)WM_APP_MOUSEPOS, relayed[0].message);
    EXPECT_EQ(0u, relayed[0].wParam);
    EXPECT_EQ((LPARAM)0x012CFFEC, relayed[0].lParam);
    EXPECT_DOUBLE_EQ(180.0, g_view.m_dMeasured);
    DestroyWindow(hwndOther);
}

TEST_F(MousePos, WindowAnswersANewcomerAndLeavesOnClose)
{
    HWND hwndNew = MessageWindow();
    SendMessageW(m_hwnd, WM_APP_PLURAL, 1, (LPARAM)hwndNew);
    const std::vector<MSG> welcome = Take(hwndNew);
    ASSERT_EQ(1u, welcome.size());
    EXPECT_EQ(2u, welcome[0].wParam);
    EXPECT_EQ((LPARAM)m_hwnd, welcome[0].lParam);

    // This gauge owns the hook: closing it unlists it and hands the hook to the newcomer.
    const HWND hwndGauge = m_hwnd;
    SendMessageW(m_hwnd, WM_CLOSE, 0, 0);
    const std::vector<MSG> leaving = Take(hwndNew);
    ASSERT_EQ(2u, leaving.size());
    EXPECT_EQ((UINT)WM_APP_PLURAL, leaving[0].message);
    EXPECT_EQ(3u, leaving[0].wParam);
    EXPECT_EQ((LPARAM)hwndGauge, leaving[0].lParam);
    EXPECT_EQ((UINT)WM_APP_HOOK_TAKEOVER, leaving[1].message);
    EXPECT_TRUE(g_plural.m_list.IsEmpty());
    DestroyWindow(hwndNew);
}

TEST_F(MousePos, ABurstOfPositionsIsPaintedOnceWithTheLast)
{
    PumpMessages();
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingWndProc));
    g_nPaints = 0;
    // Directions sweep the lower half of the scale; the last one is 49 degrees.
    POINT ptLast = {};
    for (int i = 0; i < 1000; i++) {
        const double dDirection = DegreesToRadians(10 + i % 160);
        ptLast = { kCentre.x + (LONG)std::lround(100 * std::cos(dDirection)),
                   kCentre.y + (LONG)std::lround(100 * std::sin(dDirection)) };
        PostMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, Screen(ptLast.x, ptLast.y));
    }
    PumpMessages();
    EXPECT_GE(g_nPaints, 1);
    EXPECT_LE(g_nPaints, 3);

    const double dLast = std::atan2(ptLast.y - kCentre.y, ptLast.x - kCentre.x) * 180.0 / kPi;
    EXPECT_NEAR(49.0, dLast, 0.5);
    EXPECT_DOUBLE_EQ(dLast, g_view.m_dMeasured);
    const PixelImage img = ScreenOf(m_hwnd);
    EXPECT_EQ(g_view.m_crValue, MarkPixel(img, dLast));
    for (double dEarlier : { 10.0, 90.0, 150.0 })
        EXPECT_NE(g_view.m_crValue, MarkPixel(img, dEarlier)) << dEarlier;
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GaugeWndProc));
}
