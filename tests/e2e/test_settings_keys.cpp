// The settings dialog inside the real program: its keys pass through the program's message loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>

#include "res/resource.h"
#include "tests/e2e/Driver.h"
#include "tests/support/Files.h"

namespace {

struct DialogSearch {
    DWORD dwThreadId;
    HWND hDlg;
};

BOOL CALLBACK FindSettings(HWND hwnd, LPARAM lParam)
{
    wchar_t szCaption[64] = {};
    GetWindowTextW(hwnd, szCaption, 64);
    if (lstrcmpW(szCaption, L"設定 - Tessmar") != 0 || !IsWindowVisible(hwnd))
        return TRUE;
    reinterpret_cast<DialogSearch*>(lParam)->hDlg = hwnd;
    return FALSE;
}

// ID_SETTINGS as the menu gives it; the dialog, brought to the front, or NULL.
HWND OpenSettings(HWND hwndGauge)
{
    PostMessageW(hwndGauge, WM_COMMAND, ID_SETTINGS, 0);
    DialogSearch search = { GetWindowThreadProcessId(hwndGauge, NULL), NULL };
    WaitUntil([&search] {
        EnumThreadWindows(search.dwThreadId, FindSettings, reinterpret_cast<LPARAM>(&search));
        return search.hDlg != NULL;
    });
    if (search.hDlg != NULL) {
        SetForegroundWindow(search.hDlg);
        WaitUntil([&search] { return GetForegroundWindow() == search.hDlg; });
    }
    return search.hDlg;
}

void PressKeys(std::initializer_list<WORD> keys)
{
    for (bool bUp : { false, true }) {
        for (WORD vk : keys) {
            INPUT in = {};
            in.type = INPUT_KEYBOARD;
            in.ki.wVk = vk;
            in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
            SendInput(1, &in, sizeof(in));
        }
    }
}

int FocusedId(HWND hDlg)
{
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof(gti);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hDlg, NULL), &gti) || gti.hwndFocus == NULL)
        return 0;
    return GetDlgCtrlID(gti.hwndFocus);
}

bool MarginChecked(HWND hDlg)
{
    return SendMessageW(GetDlgItem(hDlg, IDC_MARGIN), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace

TEST(SettingsKeys, TabEnterAndEscActOnTheOpenDialog)
{
    CGaugeProcess gauge(L"settings-keys");
    gauge.WriteIni("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    // Half circle, no margin: the strip just above the centre is not part of the window.
    ASSERT_FALSE(RegionHolds(hwnd, 110, 107));

    HWND hDlg = OpenSettings(hwnd);
    ASSERT_NE(nullptr, hDlg);
    ASSERT_TRUE(WaitUntil([hDlg] { return FocusedId(hDlg) == IDC_MEASURE_KIND; }));
    PressKeys({ VK_TAB });
    EXPECT_TRUE(WaitUntil([hDlg] { return FocusedId(hDlg) == IDC_DECIMALS; }));
    // The mnemonic of "余白を付ける(&Y)", then Esc: the change is dropped with the dialog.
    PressKeys({ VK_MENU, 'Y' });
    EXPECT_TRUE(WaitUntil([hDlg] { return MarginChecked(hDlg); }));
    PressKeys({ VK_ESCAPE });
    EXPECT_TRUE(WaitUntil([hDlg] { return !IsWindow(hDlg); }));
    EXPECT_FALSE(RegionHolds(hwnd, 110, 107));

    hDlg = OpenSettings(hwnd);
    ASSERT_NE(nullptr, hDlg);
    EXPECT_FALSE(MarginChecked(hDlg));
    PressKeys({ VK_MENU, 'Y' });
    EXPECT_TRUE(WaitUntil([hDlg] { return MarginChecked(hDlg); }));
    // Enter is OK: applied, then closed.
    PressKeys({ VK_RETURN });
    EXPECT_TRUE(WaitUntil([hDlg] { return !IsWindow(hDlg); }));
    EXPECT_TRUE(WaitUntil([hwnd] { return RegionHolds(hwnd, 110, 107); }));

    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, gauge.WaitExit());
    EXPECT_EQ("4", IniValue(gauge.IniPath(), "YOHAKU_HABA"));
}
