// The tray icon and the about box of the real program, driven with real input: clicks at the
// icon where the shell draws it, keys to the focused window.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/e2e/Driver.h"
#include "tests/support/ShellScreen.h"

namespace {

struct WindowOfClass {
    DWORD dwProcessId;
    const wchar_t* pszClass;
    HWND hwnd;
};

BOOL CALLBACK FindOfClass(HWND hwnd, LPARAM lParam)
{
    WindowOfClass* pSearch = reinterpret_cast<WindowOfClass*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwnd, &dwProcessId);
    wchar_t szClass[32];
    GetClassNameW(hwnd, szClass, 32);
    if (dwProcessId != pSearch->dwProcessId || lstrcmpW(szClass, pSearch->pszClass) != 0
        || !IsWindowVisible(hwnd))
        return TRUE;
    pSearch->hwnd = hwnd;
    return FALSE;
}

// A shown top-level window of the class in the gauge's process, such as its popup menu or a dialog.
HWND WaitForWindowOf(HWND hwndGauge, const wchar_t* pszClass)
{
    WindowOfClass search = { 0, pszClass, NULL };
    GetWindowThreadProcessId(hwndGauge, &search.dwProcessId);
    WaitUntil([&search] {
        EnumWindows(FindOfClass, reinterpret_cast<LPARAM>(&search));
        return search.hwnd != NULL;
    });
    return search.hwnd;
}

// Where the tray shows the picture of this index and state, once it does.
bool WaitForTrayIcon(bool bHidden, int nIconIndex, POINT* ppt)
{
    const IconPicture pic = GeneratedIcon(TrayIconFile(bHidden, nIconIndex));
    return WaitUntil([&pic, ppt] { return FindInTray(pic, ppt); });
}

void CloseWithEsc(CGaugeProcess& gauge)
{
    EXPECT_EQ(0u, gauge.CloseWithEsc());
}

} // namespace

TEST(Shell, DoubleClickOnTheIconHidesAndThenShowsTheGauge)
{
    CGaugeProcess gauge(L"shell-double-click");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    for (bool bHide : { true, false }) {
        POINT pt;
        ASSERT_TRUE(WaitForTrayIcon(!bHide, 0, &pt)) << (bHide ? "bright" : "dimmed") << " icon";
        ClickAt(pt, false, 2);
        EXPECT_TRUE(WaitUntil([hwnd, bHide] { return (IsWindowVisible(hwnd) == FALSE) == bHide; }));
    }
    EXPECT_TRUE(WaitForTrayIcon(false, 0, NULL));
    CloseWithEsc(gauge);
    EXPECT_TRUE(WaitUntil([] { return !TrayBarShown(); })) << "the icon is gone";
}

TEST(Shell, StartedMinimisedTheTrayMenuBringsTheGaugeUp)
{
    CGaugeProcess gauge(L"shell-minimised");
    gauge.WriteIni("SHAPE_KIND=90\r\n");
    ASSERT_TRUE(gauge.Start(SW_SHOWMINIMIZED));
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    POINT pt;
    ASSERT_TRUE(WaitForTrayIcon(true, 16, &pt)) << "dimmed quarter disc";

    ClickAt(pt, true);
    HWND hwndMenu = WaitForWindowOf(hwnd, L"#32768");
    ASSERT_NE(nullptr, hwndMenu) << "the gauge's popup menu";
    RECT rcMenu = {};
    GetWindowRect(hwndMenu, &rcMenu);
    // Bottom-aligned at the click; Wine may lift it further to its idea of the work area.
    EXPECT_GE(pt.y, rcMenu.bottom) << "opens upward from the click";
    PressKeys({ 'V' });
    EXPECT_TRUE(WaitUntil([hwnd] { return IsWindowVisible(hwnd) != FALSE; }));
    EXPECT_TRUE(WaitForTrayIcon(false, 16, NULL)) << "bright quarter disc";
    CloseWithEsc(gauge);
}

// Before any menu the menu point is (0, 0): the box's left edge there, its top moved down to
// the work area's top.
TEST(Shell, AboutKeysOpenTheBoxAtTheScreenCornerAndEscEndsIt)
{
    CGaugeProcess gauge(L"shell-about");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    const struct { const char* pszKeys; std::vector<WORD> vks; } rows[] = {
        { "Alt+/", { VK_MENU, VK_OEM_2 } },
        { "Alt+?", { VK_MENU, VK_SHIFT, VK_OEM_2 } },
    };
    for (const auto& row : rows) {
        SetForegroundWindow(hwnd);
        ASSERT_TRUE(WaitUntil([hwnd] { return GetForegroundWindow() == hwnd; }));
        PressKeys(row.vks);
        HWND hDlg = WaitForWindowOf(hwnd, L"#32770");
        ASSERT_NE(nullptr, hDlg) << row.pszKeys;
        EXPECT_EQ(hwnd, GetWindow(hDlg, GW_OWNER));
        RECT rc = {};
        GetWindowRect(hDlg, &rc);
        EXPECT_EQ(0, rc.left) << row.pszKeys;
        EXPECT_EQ(0, rc.top) << row.pszKeys;
        PressKeys({ VK_ESCAPE });
        EXPECT_TRUE(WaitUntil([hDlg] { return !IsWindow(hDlg); })) << row.pszKeys;
        EXPECT_TRUE(IsWindow(hwnd)) << "Esc ended the box, not the gauge";
    }
    CloseWithEsc(gauge);
}

// A box opened from a menu at the bottom of the screen stops at the work area, above the tray
// bar. Wine gives a program the bar's place in its work area only when the bar was shown as it
// started: a first copy brings the bar up, a second one opens the box.
TEST(Shell, TheAboutBoxOpenedNearTheBottomStaysAboveTheTrayBar)
{
    CGaugeProcess first(L"shell-about-bar");
    ASSERT_TRUE(first.Start());
    ASSERT_NE(nullptr, first.WaitWindow());
    RECT rcBar = {};
    ASSERT_TRUE(WaitUntil([&rcBar] { return TrayBarRect(&rcBar); }));
    ASSERT_LT(rcBar.top, GetSystemMetrics(SM_CYSCREEN)) << "the bar must take room from the work area";

    CGaugeProcess gauge(L"shell-about-bar", L"Tessmar-2");
    // The half disc hangs below its centre; the click is on it, 70 pixels down.
    gauge.WriteIni("GENTEN_PT_X=600\r\nGENTEN_PT_Y=900\r\n");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    // The gauge reads the cursor when the button message comes: the cursor is there first.
    SendCursorTo(600, 970);
    ASSERT_TRUE(WaitUntil([] {
        POINT pt;
        return GetCursorPos(&pt) && pt.x == 600 && pt.y == 970;
    }));
    ClickAt({ 600, 970 }, true);
    ASSERT_NE(nullptr, WaitForWindowOf(hwnd, L"#32768")) << "no menu";
    PressKeys({ 'A' });
    HWND hDlg = WaitForWindowOf(hwnd, L"#32770");
    ASSERT_NE(nullptr, hDlg);
    RECT rc = {};
    GetWindowRect(hDlg, &rc);
    EXPECT_EQ(600, rc.left);
    EXPECT_EQ(rcBar.top, rc.bottom) << "the box's bottom edge sits on the bar's top edge";
    PressKeys({ VK_ESCAPE });
    EXPECT_TRUE(WaitUntil([hDlg] { return !IsWindow(hDlg); }));
    CloseWithEsc(gauge);
    CloseWithEsc(first);
}
