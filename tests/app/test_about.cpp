// The about box, run for real from its command; the test looks at it from inside its modal loop.
#include <gtest/gtest.h>

#include <windows.h>

#include "app/About.h"
#include "dialogs/DlgBase.h"
#include "gauge/TrayIcons.h"
#include "hook/Messages.h"
#include "res/resource.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/OwnedWindow.h"
#include "tests/support/ShellScreen.h"

namespace {

enum class Ending { Ok, Escape, CloseBox };

struct AboutSeen {
    bool bOpen = false;
    bool bAboutSet = false;
    RECT rcWindow = {};
    RECT rcWork = {};          // as the platform gives this process while the box is open
    IconPicture smallIcon;
    wchar_t szCaption[64] = {};
    bool bForwardAfterTrayClick = false;
};

AboutSeen s_seen;
Ending s_ending = Ending::Ok;
bool s_bClickTray = false;
HWND s_hwndOwner = NULL;

// The virtual desktop has one monitor: its work area as the platform gives it to this process.
// Wine caches SPI_GETWORKAREA and the monitor's rcWork apart, and a running process rarely sees
// the tray bar come or go in either: tests/e2e/test_shell places the box in a program started
// while the bar is shown, where the work area certainly differs from the monitor.
RECT PlatformWorkArea()
{
    EXPECT_EQ(1, GetSystemMetrics(SM_CMONITORS));
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    GetMonitorInfoW(MonitorFromPoint({ 0, 0 }, MONITOR_DEFAULTTOPRIMARY), &mi);
    return mi.rcWork;
}

// Another window comes to the front; a click on the tray icon must bring the box back.
bool ForwardAfterTrayClick(HWND hDlg)
{
    HWND hwndOther = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 300, 300, 100,
                                     100, NULL, NULL, NULL, NULL);
    SetForegroundWindow(hwndOther);
    const bool bOtherInFront = GetForegroundWindow() == hwndOther;
    SendMessageW(s_hwndOwner, WM_APP_TRAYICON, kTrayIconId, WM_LBUTTONDOWN);
    const bool bForward = GetForegroundWindow() == hDlg;
    DestroyWindow(hwndOther);
    return bOtherInFront && bForward;
}

void End(HWND hDlg)
{
    switch (s_ending) {
    case Ending::Ok:
        PostMessageW(GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
        break;
    case Ending::Escape:
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
        break;
    case Ending::CloseBox:
        PostMessageW(hDlg, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

void CALLBACK ProbeAbout(HWND, UINT, UINT_PTR idTimer, DWORD)
{
    HWND hDlg = OwnedWindow(s_hwndOwner, L"#32770", false);
    if (hDlg == NULL || !IsWindowVisible(hDlg))
        return;
    KillTimer(NULL, idTimer);
    s_seen.bOpen = true;
    s_seen.bAboutSet = g_pAbout != NULL;
    GetWindowRect(hDlg, &s_seen.rcWindow);
    s_seen.rcWork = PlatformWorkArea();
    s_seen.smallIcon = ReadIcon(reinterpret_cast<HICON>(SendMessageW(hDlg, WM_GETICON, ICON_SMALL, 0)));
    GetWindowTextW(hDlg, s_seen.szCaption, 64);
    if (s_bClickTray)
        s_seen.bForwardAfterTrayClick = ForwardAfterTrayClick(hDlg);
    End(hDlg);
}

class AboutTest : public GaugeWindowTest {
protected:
    // IDM_ABOUT with the menu point at pt; returns once the box has ended.
    AboutSeen RunAbout(POINT pt, Ending ending = Ending::Ok, bool bClickTray = false)
    {
        s_seen = AboutSeen();
        s_ending = ending;
        s_bClickTray = bClickTray;
        s_hwndOwner = m_hwnd;
        g_ptMenu = pt;
        const UINT_PTR idTimer = SetTimer(NULL, 0, 50, ProbeAbout);
        SendMessageW(m_hwnd, WM_COMMAND, IDM_ABOUT, 0);
        KillTimer(NULL, idTimer);
        EXPECT_EQ(nullptr, g_pAbout) << "cleared when the box has ended";
        return s_seen;
    }
};

} // namespace

TEST_F(AboutTest, PlacedAtTheMenuPointAndKeptInsideTheWorkArea)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    // Wine shrinks the work area by the tray bar a moment after the icon is added: wait until
    // it holds still, so that every row is placed and checked against the same area.
    RECT rcNear = PlatformWorkArea();
    for (int nSteady = 0, nTries = 0; nSteady < 8 && nTries < 100; nTries++) {
        PumpMessages();
        Sleep(50);
        const RECT rcNow = PlatformWorkArea();
        nSteady = EqualRect(&rcNow, &rcNear) ? nSteady + 1 : 0;
        rcNear = rcNow;
    }
    enum Edge { Free, Right, Bottom, LeftTop };
    const struct { POINT pt; Edge edge; } rows[] = {
        { { 500, 400 }, Free },
        { { rcNear.right - 10, 400 }, Right },
        { { 300, rcNear.bottom - 5 }, Bottom },
        { { 0, 0 }, LeftTop },
        { { -300, -200 }, LeftTop },
    };
    SIZE sizeFirst = {};
    for (const auto& row : rows) {
        const AboutSeen seen = RunAbout(row.pt);
        ASSERT_TRUE(seen.bOpen);
        const RECT& rc = seen.rcWindow;
        const RECT& rcWork = seen.rcWork;
        const std::string strRow = std::to_string(row.pt.x) + "," + std::to_string(row.pt.y);
        const SIZE size = { rc.right - rc.left, rc.bottom - rc.top };
        if (&row == &rows[0])
            sizeFirst = size;
        EXPECT_EQ(sizeFirst.cx, size.cx) << strRow << ": the size stays";
        EXPECT_EQ(sizeFirst.cy, size.cy) << strRow << ": the size stays";
        switch (row.edge) {
        case Free:
            EXPECT_EQ(row.pt.x, rc.left) << strRow;
            EXPECT_EQ(row.pt.y, (rc.top + rc.bottom) / 2) << strRow;
            break;
        case Right:
            EXPECT_EQ(rcWork.right, rc.right) << strRow;
            EXPECT_EQ(row.pt.y, (rc.top + rc.bottom) / 2) << strRow;
            break;
        case Bottom:
            EXPECT_EQ(row.pt.x, rc.left) << strRow;
            EXPECT_EQ(rcWork.bottom, rc.bottom) << strRow;
            break;
        case LeftTop:
            EXPECT_EQ(rcWork.left, rc.left) << strRow;
            EXPECT_EQ(rcWork.top, rc.top) << strRow;
            break;
        }
    }
}

TEST_F(AboutTest, CaptionIconIsTheGaugesCurrentPicture)
{
    const struct { const char* pszIni; int nIndex; } rows[] = {
        { "SHAPE_KIND=90\r\n", 16 },                               // quarter disc
        { "SHAPE_KIND=180\r\nTESSMAR_ANGLE=90000000\r\n", 4 },     // resource 173
        { "SHAPE_KIND=360\r\n", 32 },
    };
    for (const auto& row : rows) {
        ASSERT_NE(nullptr, OpenGauge(row.pszIni));
        const AboutSeen seen = RunAbout({ 400, 400 });
        ASSERT_TRUE(seen.bOpen);
        EXPECT_STREQ(L"バージョン情報", seen.szCaption);
        EXPECT_TRUE(seen.smallIcon == GeneratedIcon(TrayIconFile(false, row.nIndex)))
            << "index " << row.nIndex;
        CloseGauge();
    }
}

TEST_F(AboutTest, OkEscapeAndTheCloseBoxAllEndItWhileItIsMarkedOpen)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    for (Ending ending : { Ending::Ok, Ending::Escape, Ending::CloseBox }) {
        const AboutSeen seen = RunAbout({ 400, 400 }, ending);
        EXPECT_TRUE(seen.bOpen);
        EXPECT_TRUE(seen.bAboutSet) << "g_pAbout while the box is open";
    }
}

TEST_F(AboutTest, AClickOnTheTrayIconBringsTheOpenBoxForward)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    const AboutSeen seen = RunAbout({ 400, 400 }, Ending::Ok, true);
    ASSERT_TRUE(seen.bOpen);
    EXPECT_TRUE(seen.bForwardAfterTrayClick);
}

// A second monitor cannot be made here: the placement itself is checked against the work area
// such a monitor would give.
TEST(PlaceRectAtPoint, UsesTheWorkAreaItIsGiven)
{
    const RECT rcDialog = { 0, 0, 240, 101 };
    const RECT rcSecond = { 1280, 0, 2560, 1000 };
    const struct { POINT pt; RECT rcExpected; } rows[] = {
        { { 1500, 500 }, { 1500, 450, 1740, 551 } },
        { { 2500, 990 }, { 2320, 899, 2560, 1000 } },
        { { 1000, 10 }, { 1280, 0, 1520, 101 } },
    };
    for (const auto& row : rows) {
        const RECT rc = PlaceRectAtPoint(rcDialog, row.pt, rcSecond);
        EXPECT_TRUE(EqualRect(&rc, &row.rcExpected))
            << row.pt.x << "," << row.pt.y << ": " << rc.left << "," << rc.top;
    }
    const RECT rcBig = { 0, 0, 2000, 1200 };
    const RECT rc = PlaceRectAtPoint(rcBig, { 1500, 500 }, rcSecond);
    EXPECT_EQ(1280, rc.left) << "too wide: the left edge wins";
    EXPECT_EQ(0, rc.top) << "too tall: the top edge wins";
}

TEST(WorkAreaAt, APointOnOrOffTheScreenTakesTheWorkAreaOfTheOneMonitor)
{
    const RECT rcWork = PlatformWorkArea();
    for (POINT pt : { POINT{ 640, 500 }, POINT{ 5000, 5000 }, POINT{ -400, 300 }, POINT{ 300, -9000 } }) {
        const RECT rc = WorkAreaAt(pt);
        EXPECT_TRUE(EqualRect(&rcWork, &rc)) << pt.x << "," << pt.y << ": " << rc.left << "," << rc.top << " "
                                             << rc.right << "," << rc.bottom;
    }
}
