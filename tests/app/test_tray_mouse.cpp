// The icon's mouse messages, posted to the gauge as the shell posts them.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "dialogs/DlgBase.h"
#include "gauge/TrayIcons.h"
#include "gauge/View.h"
#include "hook/Messages.h"
#include "res/resource.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/MenuProbe.h"

namespace {

// What the open popup menu of this thread looked like, read from inside its modal loop.
struct MenuSeen {
    bool bOpen = false;
    RECT rcWindow = {};
    UINT uDefault = (UINT)-1;
    std::vector<UINT> ids;
    bool bArmChecked = false;
};

MenuSeen s_menuSeen;
// A character for the open menu to take as an item's key, or 0 to close the menu.
wchar_t s_chChoose = 0;

void CALLBACK ProbeMenu(HWND, UINT, UINT_PTR idTimer, DWORD)
{
    HWND hwndMenu = OpenMenuWindow();
    if (hwndMenu == NULL)
        return;
    KillTimer(NULL, idTimer);
    HMENU hmenu = reinterpret_cast<HMENU>(SendMessageW(hwndMenu, MN_GETHMENU, 0, 0));
    s_menuSeen.bOpen = true;
    GetWindowRect(hwndMenu, &s_menuSeen.rcWindow);
    s_menuSeen.uDefault = GetMenuDefaultItem(hmenu, FALSE, 0);
    for (int i = 0; i < GetMenuItemCount(hmenu); i++)
        s_menuSeen.ids.push_back(GetMenuItemID(hmenu, i));
    s_menuSeen.bArmChecked = (GetMenuState(hmenu, ID_ARM, MF_BYCOMMAND) & MF_CHECKED) != 0;
    // The menu's own loop reads the key, as when the user types it.
    if (s_chChoose != 0)
        PostMessageW(hwndMenu, WM_CHAR, s_chChoose, 0);
    else
        EndMenu();
}

class TrayMouseTest : public GaugeWindowTest {
protected:
    // Right button released on the icon, with the cursor at pt; returns once the menu is gone.
    MenuSeen RightClickIcon(POINT pt, wchar_t chChoose = 0)
    {
        s_menuSeen = MenuSeen();
        s_chChoose = chChoose;
        SetCursorPos(pt.x, pt.y);
        const UINT_PTR idTimer = SetTimer(NULL, 0, 50, ProbeMenu);
        SendMessageW(m_hwnd, WM_APP_TRAYICON, kTrayIconId, WM_RBUTTONUP);
        KillTimer(NULL, idTimer);
        PumpMessages();
        return s_menuSeen;
    }
};

} // namespace

TEST_F(TrayMouseTest, RightButtonOpensTheMainMenuAboveTheCursorWithTheUsefulDefault)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    const struct { bool bVisible; UINT uDefault; POINT pt; } rows[] = {
        { true, ID_HIDE, { 600, 700 } },
        { false, ID_SHOW, { 900, 800 } },
    };
    for (const auto& row : rows) {
        SendMessageW(m_hwnd, WM_COMMAND, row.bVisible ? ID_SHOW : ID_HIDE, 0);
        const MenuSeen seen = RightClickIcon(row.pt);
        ASSERT_TRUE(seen.bOpen);
        EXPECT_EQ(row.pt.x, g_ptMenu.x);
        EXPECT_EQ(row.pt.y, g_ptMenu.y);
        EXPECT_EQ(row.uDefault, seen.uDefault) << (row.bVisible ? "shown" : "hidden");
        ASSERT_FALSE(seen.ids.empty());
        EXPECT_EQ((UINT)ID_SETTINGS, seen.ids.front()) << "sub-menu 0";
        EXPECT_EQ((UINT)IDM_EXIT, seen.ids.back()) << "sub-menu 0";
        EXPECT_EQ(row.pt.x, seen.rcWindow.left);
        EXPECT_EQ(row.pt.y, seen.rcWindow.bottom) << "bottom-aligned at the cursor";
    }
}

TEST_F(TrayMouseTest, TheArmItemShowsItsCheckAndItsKeyTogglesTheArm)
{
    ASSERT_NE(nullptr, OpenGauge("ARM_F=1\r\n"));
    ASSERT_TRUE(g_view.m_bArm);
    for (bool bArmAfter : { false, true, false }) {
        const MenuSeen seen = RightClickIcon({ 600, 700 }, L'm');
        ASSERT_TRUE(seen.bOpen);
        EXPECT_EQ(!bArmAfter, seen.bArmChecked) << "checked while on";
        EXPECT_EQ(bArmAfter, g_view.m_bArm) << "M chose the arm item";
    }
    const MenuSeen seen = RightClickIcon({ 600, 700 });
    EXPECT_FALSE(seen.bArmChecked);
}

TEST_F(TrayMouseTest, DoubleClickHidesAndThenShowsTheGauge)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    for (bool bVisibleAfter : { false, true }) {
        PostMessageW(m_hwnd, WM_APP_TRAYICON, kTrayIconId, WM_LBUTTONDBLCLK);
        PumpMessages();
        EXPECT_EQ(bVisibleAfter, IsWindowVisible(m_hwnd) != FALSE);
    }
}

TEST_F(TrayMouseTest, ButtonDownBringsTheGaugeForward)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    for (UINT uButton : { (UINT)WM_LBUTTONDOWN, (UINT)WM_MBUTTONDOWN }) {
        HWND hwndOther = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 300, 300,
                                         100, 100, NULL, NULL, NULL, NULL);
        ASSERT_NE(nullptr, hwndOther);
        SetForegroundWindow(hwndOther);
        PumpMessages();
        ASSERT_EQ(hwndOther, GetForegroundWindow());
        SendMessageW(m_hwnd, WM_APP_TRAYICON, kTrayIconId, uButton);
        EXPECT_EQ(m_hwnd, GetForegroundWindow()) << "button message " << uButton;
        DestroyWindow(hwndOther);
    }
}
