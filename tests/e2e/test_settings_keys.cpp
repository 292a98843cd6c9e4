// The settings dialog inside the real program: its keys pass through the program's message loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <initializer_list>
#include <string>

#include "res/resource.h"
#include "tests/e2e/Driver.h"
#include "tests/support/Files.h"
#include "tests/support/OwnedWindow.h"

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

// Whether the gauge's process has loaded the library of that name.
bool ProcessHasLoaded(HWND hwndGauge, const wchar_t* pszModule)
{
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwndGauge, &dwProcessId);
    HANDLE hProcess = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, dwProcessId);
    HMODULE modules[1024];
    DWORD cb = 0;
    bool bLoaded = false;
    if (hProcess != NULL && EnumProcessModules(hProcess, modules, sizeof(modules), &cb)) {
        for (DWORD i = 0; i < cb / sizeof(HMODULE) && !bLoaded; i++) {
            wchar_t szName[MAX_PATH] = {};
            GetModuleBaseNameW(hProcess, modules[i], szName, MAX_PATH);
            bLoaded = lstrcmpiW(szName, pszModule) == 0;
        }
    }
    if (hProcess != NULL)
        CloseHandle(hProcess);
    return bLoaded;
}

} // namespace

// Only the settings dialog needs the common controls (its trackbar) and the common dialogs (the
// colour chooser): the program loads them when they are first needed, not at start.
TEST(SettingsKeys, TheDialogsLibrariesAreLoadedWhenFirstNeeded)
{
    CGaugeProcess gauge(L"settings-libraries");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_FALSE(ProcessHasLoaded(hwnd, L"comctl32.dll"));
    EXPECT_FALSE(ProcessHasLoaded(hwnd, L"comdlg32.dll"));

    HWND hDlg = OpenSettings(hwnd);
    ASSERT_NE(nullptr, hDlg);
    EXPECT_TRUE(ProcessHasLoaded(hwnd, L"comctl32.dll"));
    EXPECT_NE(nullptr, FindWindowExW(hDlg, NULL, TRACKBAR_CLASSW, NULL)) << "the opacity trackbar";
    EXPECT_FALSE(ProcessHasLoaded(hwnd, L"comdlg32.dll"));

    HWND hwndButton = GetDlgItem(hDlg, IDC_COLOR_BACKGROUND);
    PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDC_COLOR_BACKGROUND, BN_CLICKED), (LPARAM)hwndButton);
    HWND hChooser = NULL;
    EXPECT_TRUE(WaitUntil([&] { return (hChooser = OwnedWindow(hDlg, L"#32770", true)) != NULL; }))
        << "the colour chooser";
    EXPECT_TRUE(ProcessHasLoaded(hwnd, L"comdlg32.dll"));
    if (hChooser != NULL) {
        PostMessageW(hChooser, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntil([hChooser] { return !IsWindow(hChooser); }));
    }
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([hDlg] { return !IsWindow(hDlg); }));
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, gauge.WaitExit());
}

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
