// However the gauge is closed, the settings are saved: every way of closing ends in WM_CLOSE.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/Input.h"
#include "tests/support/Files.h"

// Each test starts a gauge process on an ini file holding a single key, closes it by posted
// messages or real key presses, and waits for exit code 0. Only then does it read the ini back, so
// the checks see what the finished process left on disk.
TEST(Close, EveryWayOfClosingSavesTheSettings)
{
    const struct {
        const char* pszWay;
        std::function<void(HWND)> close;
    } rows[] = {
        { "Exit from the menu", [](HWND hwnd) { PostMessageW(hwnd, WM_COMMAND, IDM_EXIT, 0); } },
        { "Esc on the gauge", [](HWND) { TapKey(VK_ESCAPE); } },
        { "Alt+F4 on the gauge", [](HWND) { TapKey(VK_F4, { VK_MENU }); } },
        { "another program closing the window", [](HWND hwnd) { PostMessageW(hwnd, WM_CLOSE, 0, 0); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWay);
        CGaugeProcess gauge(L"close");
        // One line goes in, so the 51 lines counted after the exit must come from the program's
        // own save.
        gauge.WriteIni("TESSMAR_RADIUS=120\r\n");
        ASSERT_TRUE(gauge.Start());
        HWND hwnd = gauge.WaitWindow();
        ASSERT_NE(nullptr, hwnd);
        RECT rc;
        GetWindowRect(hwnd, &rc);
        // Below the centre, on the scale: the keys go to the gauge.
        ASSERT_TRUE(ClickToFocus(hwnd, { (rc.left + rc.right) / 2, rc.bottom - 30 }));
        // The two key rows ignore the handle: their input goes to whichever window has the focus,
        // hence the click before.
        row.close(hwnd);
        EXPECT_EQ(0u, gauge.WaitExit());
        EXPECT_EQ(51u, IniLines(gauge.IniPath()).size()) << "all keys written";
        EXPECT_EQ("120", IniValue(gauge.IniPath(), "TESSMAR_RADIUS"));
    }
}

TEST(Close, TheArmSnappingAndTheLoupeSwitchedOnFromTheMenuAreWrittenAfterTheFirstKeysAndTheChords)
{
    CGaugeProcess gauge(L"close-arm");
    gauge.WriteIni("TESSMAR_RADIUS=120\r\n");
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    // As the menu posts it when the item is chosen.
    PostMessageW(hwnd, WM_COMMAND, ID_ARM, 0);
    PostMessageW(hwnd, WM_COMMAND, ID_SNAP, 0);
    PostMessageW(hwnd, WM_COMMAND, ID_LOUPE, 0);
    // Messages posted from one thread to one window arrive in order, so all three commands are
    // handled before the close.
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, gauge.WaitExit());
    const std::vector<std::string> lines = IniLines(gauge.IniPath());
    // Must stop the test on a mismatch, since the checks below index up to lines[50].
    ASSERT_EQ(51u, lines.size());
    EXPECT_EQ("ANTIALIAS=0", lines[41]);
    EXPECT_EQ("ARM_F=1", lines[42]);
    EXPECT_EQ("HOTKEY_CENTRE=Ctrl+Alt+Shift+V", lines[43]);
    // The chords fill indices 43 to 47; only the first and last are compared.
    EXPECT_EQ("HOTKEY_SHOW=Ctrl+Alt+Shift+S", lines[47]);
    EXPECT_EQ("SNAP_F=1", lines[48]);
    EXPECT_EQ("LOUPE_F=1", lines[49]);
    EXPECT_EQ("LOUPE_ZOOM=4", lines[50]);
}
