// The colour buttons open the real colour common dialog, driven from a helper thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <colordlg.h>
#include <commdlg.h>

#include <string>

#include "dialogs/ColorDialog.h"
#include "dialogs/Settei.h"
#include "gauge/Settings.h"
#include "gauge/TrayIcons.h"
#include "gauge/View.h"
#include "tests/dialogs/ChooserDriver.h"
#include "tests/dialogs/SetteiFixture.h"
#include "tests/support/Files.h"
#include "tests/support/ShellScreen.h"
#include "window/Layout.h"

namespace {

class ColourChooser : public SetteiDialogTest {
protected:
    // Presses the colour button; act drives the chooser it opens.
    bool PressColourButton(int nId, std::function<void(HWND)> act)
    {
        CChooserDriver driver(m_hDlg, std::move(act));
        Click(nId);
        return driver.Join();
    }
};

struct Seen {
    std::wstring strCaption;
    COLORREF crShown = CLR_INVALID;
    IconPicture icon;
};

// The size field of the record that ChooseColorW handed its dialog, which carries it in
// WM_INITDIALOG; 0 before a chooser opened.
DWORD s_cbRecordSeen = 0;

LRESULT CALLBACK RecordChooserInit(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg->message == WM_INITDIALOG && pMsg->lParam != 0)
        s_cbRecordSeen = reinterpret_cast<const CHOOSECOLORW*>(pMsg->lParam)->lStructSize;
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

// Reads what the chooser shows, then cancels it.
std::function<void(HWND)> Look(Seen& seen)
{
    return [&seen](HWND hChooser) {
        seen.strCaption = ChooserCaption(hChooser);
        seen.crShown = ChooserColour(hChooser);
        seen.icon = ReadIcon((HICON)SendMessageW(hChooser, WM_GETICON, ICON_SMALL, 0));
        PressChooserButton(hChooser, IDCANCEL);
    };
}

} // namespace

TEST(ColourCaption, NamesTheElementAndTheProgram)
{
    EXPECT_EQ(L"背景色 - Tessmar", ColourCaption(L"背景色", L"Tessmar"));
    EXPECT_EQ(L"色 - Tessmar", ColourCaption(nullptr, L"Tessmar"));
}

TEST_F(ColourChooser, EachButtonNamesItsElementAndStartsOnItsColour)
{
    ASSERT_NE(nullptr, OpenDialog("HAIKEI_IRO=1193046\r\nSOKUTEI_IRO=255\r\nMEMORI_IRO=65280\r\n"
                                  "TURN_NURI_IRO=16711680\r\nTURN_WAKU_IRO=65535\r\n"
                                  "SIZE_NURI_IRO=16711935\r\nSIZE_WAKU_IRO=8421504\r\n"));
    const struct {
        int nId;
        const wchar_t* pszCaption;
        COLORREF cr;
    } rows[] = {
        { 1051, L"背景色 - Tessmar", 0x123456 },      { 1053, L"目盛りの色 - Tessmar", 0x00FF00 },
        { 1055, L"測定値の色 - Tessmar", 0x0000FF },  { 1057, L"丸印塗り潰し - Tessmar", 0xFF0000 },
        { 1058, L"丸印枠 - Tessmar", 0x00FFFF },      { 1060, L"四角印塗り潰し - Tessmar", 0xFF00FF },
        { 1061, L"四角印枠 - Tessmar", 0x808080 },
    };
    for (const auto& row : rows) {
        Seen seen;
        ASSERT_TRUE(PressColourButton(row.nId, Look(seen))) << row.nId;
        EXPECT_EQ(row.pszCaption, seen.strCaption) << row.nId;
        EXPECT_EQ(row.cr, seen.crShown) << row.nId;
        EXPECT_TRUE(seen.icon == GeneratedIcon(TrayIconFile(false, 0))) << row.nId;
    }
    // Cancelled every time: nothing changed, nothing pending, and the object is gone.
    EXPECT_EQ(0x123456u, g_pSetteiDlg->m_crBackground);
    EXPECT_EQ(0xFF0000u, g_pSetteiDlg->m_crTurnFill);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(nullptr, g_pColorDialog);
}

// The record of the colour dialog as the system lays it out for this bitness: nine 4-byte
// fields in a 32-bit program, 8-byte pointers and handles with their alignment in a 64-bit one.
TEST_F(ColourChooser, HandsTheDialogARecordOfTheSystemsSize)
{
    ASSERT_NE(nullptr, OpenDialog());
    s_cbRecordSeen = 0;
    HHOOK hHook = SetWindowsHookExW(WH_CALLWNDPROC, RecordChooserInit, NULL, GetCurrentThreadId());
    ASSERT_NE(nullptr, hHook);
    Seen seen;
    const bool bOpened = PressColourButton(1051, Look(seen));
    UnhookWindowsHookEx(hHook);
    ASSERT_TRUE(bOpened);
    EXPECT_EQ(sizeof(void*) == 4 ? 36u : 72u, s_cbRecordSeen);
}

TEST_F(ColourChooser, TurningTheGaugeBetweenRunsChangesTheCaptionIcon)
{
    ASSERT_NE(nullptr, OpenDialog());
    Seen first;
    ASSERT_TRUE(PressColourButton(1051, Look(first)));
    // Base line pointing down: the half disc stands on its left edge.
    SetBaseAngle(m_hwnd, 90.0);
    UpdateIconIndex();
    ASSERT_EQ(4, g_view.m_nIconIndex);
    Seen second;
    ASSERT_TRUE(PressColourButton(1051, Look(second)));
    EXPECT_TRUE(first.icon == GeneratedIcon(TrayIconFile(false, 0)));
    EXPECT_TRUE(second.icon == GeneratedIcon(TrayIconFile(false, 4)));
}

TEST_F(ColourChooser, ConfirmedColourGoesToTheWorkingCopyOnly)
{
    ASSERT_NE(nullptr, OpenDialog("TURN_NURI_IRO=16777215\r\n"));
    ASSERT_TRUE(PressColourButton(1057, [](HWND hChooser) {
        TypeChooserColour(hChooser, RGB(0x20, 0x40, 0x60));
        PressChooserButton(hChooser, IDOK);
    }));
    EXPECT_EQ(RGB(0x20, 0x40, 0x60), g_pSetteiDlg->m_crTurnFill);
    EXPECT_EQ(0xFFFFFFu, g_view.m_crTurnFill);
    EXPECT_TRUE(ApplyEnabled());
    Click(1000);
    EXPECT_EQ(RGB(0x20, 0x40, 0x60), g_view.m_crTurnFill);
}

// What the screen shows at a pixel of a swatch's bitmap, once the dialog has handled what is
// pending; nothing forces a repaint, as nothing does for the user.
COLORREF SwatchPixelShown(HWND hSwatch, POINT ptInBitmap)
{
    POINT pt = ptInBitmap;
    ClientToScreen(hSwatch, &pt);
    HDC hdcScreen = GetDC(NULL);
    const COLORREF cr = GetPixel(hdcScreen, pt.x, pt.y);
    ReleaseDC(NULL, hdcScreen);
    return cr;
}

TEST_F(ColourChooser, AConfirmedColourShowsInItsSwatchOrPreviewAtOnce)
{
    // The dialog and the moved chooser lie apart, so closing the chooser uncovers nothing.
    g_ptMenu = { 700, 400 };
    ASSERT_NE(nullptr, OpenDialog());
    const struct {
        int nButton;
        int nSwatch;
        POINT ptInBitmap;   // inside the fill, or on the frame
        COLORREF cr;
    } rows[] = {
        { 1051, 1052, { 8, 8 }, RGB(0x21, 0x43, 0x65) }, { 1053, 1054, { 3, 12 }, RGB(0x87, 0xA9, 0x0B) },
        { 1055, 1056, { 12, 3 }, RGB(0x0D, 0xEF, 0x12) }, { 1057, 1059, { 8, 8 }, RGB(0x34, 0x56, 0x78) },
        { 1058, 1059, { 8, 0 }, RGB(0x9A, 0xBC, 0xDE) }, { 1060, 1062, { 8, 8 }, RGB(0xF0, 0x12, 0x34) },
        { 1061, 1062, { 1, 1 }, RGB(0x56, 0x78, 0x9A) },
    };
    for (const auto& row : rows) {
        const COLORREF cr = row.cr;
        ASSERT_TRUE(PressColourButton(row.nButton, [cr](HWND hChooser) {
            SetWindowPos(hChooser, NULL, 0, 560, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            TypeChooserColour(hChooser, cr);
            PressChooserButton(hChooser, IDOK);
        })) << row.nButton;
        COLORREF crShown = CLR_INVALID;
        for (const DWORD dwStart = GetTickCount(); crShown != cr && GetTickCount() - dwStart < 2000; Sleep(20)) {
            PumpMessages();
            crShown = SwatchPixelShown(Item(row.nSwatch), row.ptInBitmap);
        }
        EXPECT_EQ(cr, crShown) << row.nButton;
    }
}

TEST_F(ColourChooser, ConfirmingTheSameColourStillEnablesApply)
{
    ASSERT_NE(nullptr, OpenDialog("HAIKEI_IRO=1193046\r\n"));
    ASSERT_TRUE(PressColourButton(1051, [](HWND hChooser) { PressChooserButton(hChooser, IDOK); }));
    EXPECT_EQ(0x123456u, g_pSetteiDlg->m_crBackground);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(ColourChooser, CancelledChooserLeavesTheWorkingCopy)
{
    ASSERT_NE(nullptr, OpenDialog("HAIKEI_IRO=1193046\r\n"));
    ASSERT_TRUE(PressColourButton(1051, [](HWND hChooser) {
        TypeChooserColour(hChooser, RGB(1, 2, 3));
        PressChooserButton(hChooser, IDCANCEL);
    }));
    EXPECT_EQ(0x123456u, g_pSetteiDlg->m_crBackground);
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(ColourChooser, CustomColourIsSharedAndSavedEvenWhenTheSettingsAreCancelled)
{
    ASSERT_NE(nullptr, OpenDialog());
    ASSERT_EQ(0x000000u, g_view.m_crCustColors[0]);
    ASSERT_TRUE(PressColourButton(1053, [](HWND hChooser) {
        TypeChooserColour(hChooser, RGB(0x12, 0x34, 0x56));
        PressChooserButton(hChooser, COLOR_ADD);
        PressChooserButton(hChooser, IDCANCEL);
    }));
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), g_view.m_crCustColors[0]);

    // The next run, from another button, shows the same custom colour in its first box.
    bool bShown = false;
    ASSERT_TRUE(PressColourButton(1061, [&bShown](HWND hChooser) {
        bShown = FirstCustomColourShows(hChooser, RGB(0x12, 0x34, 0x56));
        PressChooserButton(hChooser, IDCANCEL);
    }));
    EXPECT_TRUE(bShown);

    Click(IDCANCEL);
    PumpMessages();
    CloseGauge();
    EXPECT_EQ(std::to_string(RGB(0x12, 0x34, 0x56)), IniValue(OwnIniPath(), "IRO_BUF_0"));
    EXPECT_EQ(std::to_string(0x101010), IniValue(OwnIniPath(), "IRO_BUF_1"));
}
