#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/e2e/Driver.h"
#include "tests/support/Files.h"

namespace {

const DWORD kExited = 0;

RECT WindowRect(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

void CloseWithEsc(CGaugeProcess& gauge)
{
    EXPECT_EQ(kExited, gauge.CloseWithEsc());
}

} // namespace

TEST(Start, WithoutIniShowsTheLowerHalfDiscAroundItsCentre)
{
    CGaugeProcess gauge(L"start-default");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ((LONG)WS_POPUP, GetWindowLongW(hwnd, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_THICKFRAME));
    const LONG lExStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    EXPECT_TRUE(lExStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(lExStyle & WS_EX_TOPMOST);

    const RECT rc = WindowRect(hwnd);
    EXPECT_EQ(128 - 110, rc.left);
    EXPECT_EQ(128 - 110, rc.top);
    // Centre at client (110, 110): the disc below the base line is the window, above it is not.
    const POINT inside[] = { { 110, 160 }, { 110, 218 }, { 5, 112 }, { 215, 112 } };
    const POINT outside[] = { { 110, 60 }, { 110, 105 }, { 5, 215 }, { 215, 215 } };
    for (const POINT& pt : inside)
        EXPECT_TRUE(RegionHolds(hwnd, pt.x, pt.y)) << pt.x << "," << pt.y;
    for (const POINT& pt : outside)
        EXPECT_FALSE(RegionHolds(hwnd, pt.x, pt.y)) << pt.x << "," << pt.y;

    CloseWithEsc(gauge);
    EXPECT_EQ(51u, IniLines(gauge.IniPath()).size());
}

TEST(Start, MinimisedShowCommandStartsHidden)
{
    CGaugeProcess gauge(L"start-minimised");
    ASSERT_TRUE(gauge.Start(SW_SHOWMINIMIZED));
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    PostMessageW(hwnd, WM_COMMAND, ID_SHOW, 0);
    EXPECT_TRUE(WaitUntil([hwnd] { return IsWindowVisible(hwnd) != FALSE; }));
    EXPECT_EQ(18, WindowRect(hwnd).left);
    CloseWithEsc(gauge);
}

TEST(Start, MaximisingNeitherMovesNorResizes)
{
    CGaugeProcess gauge(L"start-maximised");
    ASSERT_TRUE(gauge.Start(SW_SHOWMAXIMIZED));
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    const RECT rcStart = WindowRect(hwnd);
    EXPECT_EQ(18, rcStart.left);
    EXPECT_LE(rcStart.right - rcStart.left, 222);

    PostMessageW(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Sleep(300);
    const RECT rcAfter = WindowRect(hwnd);
    EXPECT_TRUE(EqualRect(&rcStart, &rcAfter));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    CloseWithEsc(gauge);
}

TEST(Start, SettingsSurviveARestart)
{
    const std::vector<std::string> stored = {
        "IRO_BUF_0=255", "IRO_BUF_1=1052688", "IRO_BUF_2=2105376", "IRO_BUF_3=3158064",
        "IRO_BUF_4=4210752", "IRO_BUF_5=5263440", "IRO_BUF_6=6316128", "IRO_BUF_7=7368816",
        "IRO_BUF_8=8421504", "IRO_BUF_9=9474192", "IRO_BUF_A=10526880", "IRO_BUF_B=11579568",
        "IRO_BUF_C=12632256", "IRO_BUF_D=13684944", "IRO_BUF_E=14737632", "IRO_BUF_F=4278190080",
        "TEMAE=0", "HAIKEI_IRO=8454143", "SOKUTEI_IRO=255", "MEMORI_IRO=0", "TURN_NURI_IRO=65280",
        "TURN_WAKU_IRO=0", "SIZE_NURI_IRO=16711680", "SIZE_WAKU_IRO=0", "SOKUTEI_KIND=2",
        "DECIMAL_DO=2", "DECIMAL_RADIAN=4", "DECIMAL_PERCENT=1", "DECIMAL_GRAD=0", "GENTEN_PT_X=400",
        "GENTEN_PT_Y=300", "TESSMAR_ANGLE=90000000", "TESSMAR_RADIUS=150", "REVERSE_F=1",
        "YOHAKU_HABA=4", "TURN_AUTOMATIC_F=0", "TURN_KIND=1", "SHAPE_KIND=90", "AWAY_F=90",
        "LAYERED_DESIG=1", "LAYERED=200", "ANTIALIAS=1", "ARM_F=1", "HOTKEY_CENTRE=Ctrl+Alt+F7",
        "HOTKEY_BASE=", "HOTKEY_HOLD=Ctrl+Alt+Shift+H", "HOTKEY_COPY=Alt+Shift+9", "HOTKEY_SHOW=Ctrl+Win+PageDown",
        "SNAP_F=1", "LOUPE_F=1", "LOUPE_ZOOM=7",
    };
    std::string strBody;
    for (const std::string& line : stored)
        strBody += line + "\r\n";

    CGaugeProcess gauge(L"start-restore");
    gauge.WriteIni(strBody);
    for (int nRun = 0; nRun < 2; nRun++) {
        ASSERT_TRUE(gauge.Start());
        HWND hwnd = gauge.WaitWindow();
        ASSERT_NE(nullptr, hwnd);
        const RECT rc = WindowRect(hwnd);
        EXPECT_EQ(400 - 150, rc.left) << "run " << nRun;
        EXPECT_EQ(300 - 150, rc.top) << "run " << nRun;
        EXPECT_EQ(0, GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
        // Turned to 90, reversed, offset 90: the quarter covers directions 90 back to 0 minus 90.
        EXPECT_TRUE(RegionHolds(hwnd, 150 + 60, 150 - 60));
        EXPECT_FALSE(RegionHolds(hwnd, 150 - 60, 150 + 60));
        CloseWithEsc(gauge);
        EXPECT_EQ(stored, IniLines(gauge.IniPath())) << "run " << nRun;
    }
}

TEST(Start, HandEditedValuesStartClampedAndAreStoredValid)
{
    CGaugeProcess gauge(L"start-clamped");
    gauge.WriteIni("SHAPE_KIND=45\r\nTESSMAR_RADIUS=5000\r\nGENTEN_PT_X=-500\r\nGENTEN_PT_Y=99999\r\n"
                   "LAYERED=10\r\nLAYERED_DESIG=7\r\nSOKUTEI_KIND=9\r\nAWAY_F=90\r\nYOHAKU_HABA=3\r\n");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    const RECT rc = WindowRect(hwnd);
    EXPECT_EQ(16 - 512, rc.left);
    EXPECT_EQ(1024 - 16 - 512, rc.top);
    CloseWithEsc(gauge);
    const std::wstring strIni = gauge.IniPath();
    const std::pair<const char*, const char*> expected[] = {
        { "SHAPE_KIND", "180" }, { "TESSMAR_RADIUS", "512" }, { "GENTEN_PT_X", "16" },
        { "GENTEN_PT_Y", "1008" }, { "LAYERED", "26" }, { "LAYERED_DESIG", "0" },
        { "SOKUTEI_KIND", "0" }, { "AWAY_F", "0" }, { "YOHAKU_HABA", "0" },
    };
    for (const auto& key : expected)
        EXPECT_EQ(key.second, IniValue(strIni, key.first)) << key.first;
}

TEST(Start, TwoCopiesRunSideBySide)
{
    CGaugeProcess first(L"start-pair-a");
    CGaugeProcess second(L"start-pair-b");
    second.WriteIni("GENTEN_PT_X=600\r\n");
    ASSERT_TRUE(first.Start());
    ASSERT_NE(nullptr, first.WaitWindow());
    ASSERT_TRUE(second.Start());
    ASSERT_NE(nullptr, second.WaitWindow());
    EXPECT_NE(first.Window(), second.Window());
    EXPECT_EQ(600 - 110, WindowRect(second.Window()).left);
    CloseWithEsc(second);
    CloseWithEsc(first);
}
