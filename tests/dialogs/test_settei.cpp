// The real modeless dialog from resource 110, driven by the messages its controls send.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/DlgBase.h"
#include "dialogs/Settei.h"
#include "gauge/View.h"
#include "tests/dialogs/SetteiFixture.h"
#include "tests/res/Texts.h"
#include "res/resource.h"
#include "tests/support/Pixels.h"
#include "tests/support/ShellScreen.h"

namespace {

using SetteiDialog = SetteiDialogTest;

// The list of unit 2 has five entries, those of units 0, 3 and 4 have three. An entry's index
// equals its number of decimals.
const std::vector<std::wstring> kThreeDecimals = { L"0桁", L"1桁", L"2桁" };
const std::vector<std::wstring> kFiveDecimals = { L"0桁", L"1桁", L"2桁", L"3桁", L"4桁" };

} // namespace

TEST_F(SetteiDialog, StartsFromTheGaugeWithNothingPending)
{
    // Set before the dialog opens, because the opening places the window from this point.
    g_ptMenu = { 300, 400 };
    ASSERT_NE(nullptr, OpenDialog("SOKUTEI_KIND=2\r\nDECIMAL_RADIAN=3\r\nSHAPE_KIND=90\r\n"
                                  "TURN_AUTOMATIC_F=0\r\nTURN_KIND=1\r\nYOHAKU_HABA=4\r\n"
                                  "LAYERED_DESIG=1\r\nLAYERED=128\r\n"));
    EXPECT_EQ(m_hwnd, GetWindow(m_hDlg, GW_OWNER));
    EXPECT_TRUE(IsWindowVisible(m_hDlg));
    wchar_t szCaption[64];
    GetWindowTextW(m_hDlg, szCaption, 64);
    EXPECT_STREQ(L"設定 - Tessmar", szCaption);
    // At the menu point, with the quarter disc of the gauge's shape on its caption.
    RECT rc;
    GetWindowRect(m_hDlg, &rc);
    EXPECT_EQ(300, rc.left);
    // The menu point meets the middle of the left edge, so the check holds whatever the dialog's
    // height.
    EXPECT_EQ(400, (rc.top + rc.bottom) / 2);
    EXPECT_EQ(16, g_view.m_nIconIndex);
    EXPECT_TRUE(ReadIcon((HICON)SendMessageW(m_hDlg, WM_GETICON, ICON_SMALL, 0))
                == GeneratedIcon(TrayIconFile(false, 16)));

    EXPECT_EQ((std::vector<std::wstring>{ L"度", L"度-分", L"ラジアン", L"パーセント", L"勾配" }),
              ListItems(1011));
    EXPECT_EQ(2, Selection(1011));
    EXPECT_EQ(kFiveDecimals, ListItems(1013));
    // Unit 2 is selected, so the decimals come from DECIMAL_RADIAN.
    EXPECT_EQ(3, Selection(1013));
    // Box 1021 shows the automatic flag inverted: TURN_AUTOMATIC_F=0 checks it and leaves the
    // direction choices enabled.
    EXPECT_TRUE(Checked(1021));
    EXPECT_TRUE(Checked(1023));
    EXPECT_TRUE(Enabled(1022));
    EXPECT_TRUE(Checked(1031));
    EXPECT_FALSE(Checked(1032));
    // The box stands for a margin width other than zero, here 4.
    EXPECT_TRUE(Checked(1035));
    EXPECT_EQ((std::vector<std::wstring>{ L"指定しない", L"全体を透過", L"背景を透明" }), ListItems(1041));
    EXPECT_EQ(1, Selection(1041));
    EXPECT_EQ(128, SendMessageW(Item(1042), TBM_GETPOS, 0, 0));
    EXPECT_EQ(0, SendMessageW(Item(1042), TBM_GETRANGEMIN, 0, 0));
    EXPECT_EQ(255, SendMessageW(Item(1042), TBM_GETRANGEMAX, 0, 0));
    EXPECT_EQ(8, SendMessageW(Item(1042), TBM_GETPAGESIZE, 0, 0));
    // The trackbar holds the raw value and the label its percent: 128 * 100 / 255, cut off, is 50.
    EXPECT_EQ(L"50%", Text(1043));
    for (int nId : { 1031, 1032, 1033 })
        EXPECT_NE(nullptr, (HANDLE)SendMessageW(Item(nId), BM_GETIMAGE, IMAGE_ICON, 0)) << nId;
    // Filling the lists and setting the boxes while opening must not count as a change by the
    // user.
    EXPECT_FALSE(ApplyEnabled());
}

// As a Japanese user sees it, each unit's lists filled: every control inside the dialog and
// apart from the others, every text and list item inside its control, every list whole.
TEST_F(SetteiDialog, ShowsEveryControlApartAndWholeWithEachUnitsLists)
{
    ASSERT_NE(nullptr, OpenDialog());
    // The units give three decimals, five and none, so the layout is checked with the list at each
    // length. ADD_FAILURE carries on, so one run reports the faults of all three.
    for (int nUnit : { kMeasureDegrees, kMeasureRadians, kMeasureDegreesMinutes }) {
        SCOPED_TRACE(testing::Message() << "unit " << nUnit);
        Select(IDC_MEASURE_KIND, nUnit);
        for (const std::wstring& strFault : LayoutFaults(m_hDlg))
            if (!StandInFontClip(strFault))
                ADD_FAILURE() << strFault;
    }
}

TEST_F(SetteiDialog, OpeningAgainKeepsPendingChangesAndCancelDropsThem)
{
    ASSERT_NE(nullptr, OpenDialog());
    Click(1031);
    ASSERT_TRUE(ApplyEnabled());

    // The same command while the dialog is open must keep the window and its pending choice, not
    // fill it afresh from the gauge.
    SendMessageW(m_hwnd, WM_COMMAND, ID_SETTINGS, 0);
    EXPECT_EQ(m_hDlg, g_hSetteiDlg);
    EXPECT_TRUE(Checked(1031));
    EXPECT_TRUE(ApplyEnabled());

    Click(IDCANCEL);
    PumpMessages();
    EXPECT_EQ(nullptr, g_hSetteiDlg);
    EXPECT_EQ(nullptr, g_pSetteiDlg);
    // The click on 1031 had reached only the working copy, so the gauge still has its old shape.
    EXPECT_EQ(180, g_view.m_nShapeKind);

    SendMessageW(m_hwnd, WM_COMMAND, ID_SETTINGS, 0);
    // The cancelled window is gone, so the fixture needs the handle of the new one before its
    // controls are read.
    m_hDlg = g_hSetteiDlg;
    ASSERT_NE(nullptr, m_hDlg);
    // A new dialog starts from the gauge again: shape 180, not the dropped 90.
    EXPECT_TRUE(Checked(1032));
    EXPECT_FALSE(Checked(1031));
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(SetteiDialog, DegreesMinutesEmptiesTheDecimalsAndEachUnitKeepsItsOwn)
{
    // Four different values, so a unit that read another unit's decimals would show the wrong
    // selection.
    ASSERT_NE(nullptr, OpenDialog("DECIMAL_DO=2\r\nDECIMAL_RADIAN=4\r\nDECIMAL_PERCENT=1\r\nDECIMAL_GRAD=0\r\n"));
    // Units 1 and 0 come up twice: unit 0 must still select 2 after unit 1 has emptied the list. A
    // selection of -1 is CB_ERR, nothing selected.
    const struct {
        int nUnit;
        std::vector<std::wstring> items;
        int nSelection;
    } rows[] = {
        { 1, {}, -1 }, { 0, kThreeDecimals, 2 }, { 2, kFiveDecimals, 4 },
        { 3, kThreeDecimals, 1 }, { 4, kThreeDecimals, 0 }, { 1, {}, -1 }, { 0, kThreeDecimals, 2 },
    };
    for (const auto& row : rows) {
        Select(1011, row.nUnit);
        EXPECT_EQ(row.items, ListItems(1013)) << "unit " << row.nUnit;
        EXPECT_EQ(row.nSelection, Selection(1013)) << "unit " << row.nUnit;
        EXPECT_EQ(row.nUnit != 1, Enabled(1013)) << "unit " << row.nUnit;
        EXPECT_EQ(row.nUnit != 1, Enabled(1012)) << "unit " << row.nUnit;
        EXPECT_EQ(row.nUnit, g_pSetteiDlg->m_nMeasureKind);
    }
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(SetteiDialog, ChosenDecimalsGoToTheCurrentUnitOnly)
{
    ASSERT_NE(nullptr, OpenDialog("DECIMAL_DO=1\r\nDECIMAL_RADIAN=2\r\n"));
    // The unit has to be chosen first, since a choice in 1013 is stored for the unit selected at
    // that moment: 3 goes to unit 2, then 0 to unit 0.
    Select(1011, 2);
    Select(1013, 3);
    Select(1011, 0);
    Select(1013, 0);
    EXPECT_EQ(3, g_pSetteiDlg->m_nDecimalRadian);
    EXPECT_EQ(0, g_pSetteiDlg->m_nDecimalDegree);
    // Without Apply the gauge keeps the 1 it was opened with.
    EXPECT_EQ(1, g_view.m_nDecimalDegree);
    Select(1011, 2);
    EXPECT_EQ(3, Selection(1013));
}

TEST_F(SetteiDialog, ClickingTheCheckedDirectionOrShapeLeavesApplyAlone)
{
    ASSERT_NE(nullptr, OpenDialog("TURN_AUTOMATIC_F=0\r\nTURN_KIND=1\r\nSHAPE_KIND=180\r\n"));
    // These two are already checked, by TURN_KIND=1 and SHAPE_KIND=180, so clicking them changes
    // nothing.
    for (int nId : { 1023, 1032 }) {
        Click(nId);
        EXPECT_FALSE(ApplyEnabled()) << nId;
    }
    Click(1024);
    EXPECT_EQ(2, g_pSetteiDlg->m_nTurnKind);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(SetteiDialog, FixingTheDirectionEnablesItsChoices)
{
    ASSERT_NE(nullptr, OpenDialog("TURN_AUTOMATIC_F=1\r\n"));
    for (int nId : { 1022, 1023, 1024 })
        EXPECT_FALSE(Enabled(nId)) << nId;
    // Checking 1021 turns the automatic flag off, and the three direction choices become usable.
    Click(1021);
    EXPECT_FALSE(g_pSetteiDlg->m_bTurnAutomatic);
    for (int nId : { 1022, 1023, 1024 })
        EXPECT_TRUE(Enabled(nId)) << nId;
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(SetteiDialog, MerelyOpeningTheTransparencyListEnablesApply)
{
    ASSERT_NE(nullptr, OpenDialog());
    // The list is opened and closed with no item picked. The mode stays 0 and Apply still comes
    // on, so an enabled Apply does not prove that a value differs.
    SendMessageW(Item(1041), CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageW(Item(1041), CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(0, g_pSetteiDlg->m_nLayeredMode);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(SetteiDialog, TrackbarSetsTheOpacityAndItsPercent)
{
    // Mode 1 is needed here, as the trackbar is disabled in mode 0.
    ASSERT_NE(nullptr, OpenDialog("LAYERED_DESIG=1\r\n"));
    ASSERT_TRUE(Enabled(1042));
    // Home also gives the page steps below a known start of 0.
    Key(1042, VK_HOME);
    EXPECT_EQ(0, g_pSetteiDlg->m_nLayeredAlpha);
    EXPECT_EQ(L"0%", Text(1043));
    EXPECT_TRUE(ApplyEnabled());
    // Sixteen pages of 8.
    for (int i = 0; i < 16; i++)
        Key(1042, VK_NEXT);
    // 16 * 8 = 128, which relies on the page size the dialog sets on its trackbar.
    EXPECT_EQ(128, g_pSetteiDlg->m_nLayeredAlpha);
    EXPECT_EQ(L"50%", Text(1043));
    Key(1042, VK_END);
    EXPECT_EQ(255, g_pSetteiDlg->m_nLayeredAlpha);
    EXPECT_EQ(L"100%", Text(1043));
}

TEST_F(SetteiDialog, TransparencyModeEnablesTheControlsThatDependOnIt)
{
    ASSERT_NE(nullptr, OpenDialog("YOHAKU_HABA=4\r\nANTIALIAS=1\r\nLAYERED_DESIG=0\r\n"));
    // Where GDI+ is missing the value is 2 and box 1070 stays disabled in every mode. Reading it
    // from the gauge lets the test hold on both kinds of system.
    const bool bSmoothing = g_view.m_nNoSmoothing != 2;
    const struct {
        int nMode;
        bool bAlpha, bMargin;
    } rows[] = { { 0, false, true }, { 1, true, true }, { 2, true, false }, { 0, false, true } };
    // The last row returns to mode 0, so the controls must also come back after mode 2 has
    // disabled them.
    for (const auto& row : rows) {
        Select(1041, row.nMode);
        EXPECT_EQ(row.bAlpha, Enabled(1042)) << row.nMode;
        EXPECT_EQ(row.bAlpha, Enabled(1043)) << row.nMode;
        EXPECT_EQ(row.bMargin, Enabled(1035)) << row.nMode;
        // Margin and smoothing are both ruled out by mode 2 alone in these rows, so bMargin serves
        // for both.
        EXPECT_EQ(row.bMargin && bSmoothing, Enabled(1070)) << row.nMode;
        // Disabled boxes keep their values.
        EXPECT_TRUE(Checked(1035));
        EXPECT_EQ(4, g_pSetteiDlg->m_nMargin);
    }
}

TEST_F(SetteiDialog, FullCircleDisablesTheMargin)
{
    ASSERT_NE(nullptr, OpenDialog());
    // A full circle has no straight edge for a margin; going back to the quarter below must enable
    // the box again.
    Click(1033);
    EXPECT_EQ(360, g_pSetteiDlg->m_nShapeKind);
    EXPECT_FALSE(Enabled(1035));
    Click(1031);
    EXPECT_EQ(90, g_pSetteiDlg->m_nShapeKind);
    EXPECT_TRUE(Enabled(1035));
}

TEST_F(SetteiDialog, WithoutLayeredWindowsTheTransparencyGroupIsDisabled)
{
    // Only the gauge is opened at first, so that the flag can be cleared before the dialog reads
    // it.
    ASSERT_NE(nullptr, OpenGauge("LAYERED_DESIG=2\r\n"));
    // As on a system without SetLayeredWindowAttributes: the set-up found none.
    g_view.m_bLayeredAvailable = false;
    OpenSettingsDialog(m_hwnd);
    m_hDlg = g_hSetteiDlg;
    for (int nId : { 1040, 1041, 1042, 1043 })
        EXPECT_FALSE(Enabled(nId)) << nId;
    // Mode 2 only counts where it can take effect.
    EXPECT_TRUE(Enabled(1035));
}

TEST_F(SetteiDialog, SmoothingBoxFollowsGdiplus)
{
    ASSERT_NE(nullptr, OpenDialog("ANTIALIAS=1\r\n"));
    // The variable marks a run in which GDI+ is expected to be absent. There ANTIALIAS=1 has no
    // effect: the value is 2 and the box is unchecked and disabled.
    if (std::getenv("TESSMAR_EXPECT_NO_GDIPLUS") != nullptr) {
        ASSERT_EQ(2, g_view.m_nNoSmoothing);
        EXPECT_FALSE(Checked(1070));
        EXPECT_FALSE(Enabled(1070));
        return;
    }
    // The field is the reverse of the setting: ANTIALIAS=1 gives 0, and unchecking the box gives
    // 1.
    ASSERT_EQ(0, g_view.m_nNoSmoothing);
    EXPECT_TRUE(Checked(1070));
    EXPECT_TRUE(Enabled(1070));
    Click(1070);
    EXPECT_EQ(1, g_pSetteiDlg->m_nNoSmoothing);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(SetteiDialog, SwatchesAndPreviewsShowTheWorkingColours)
{
    // The file holds each COLORREF in decimal, with red in the lowest byte: 1193046 is 0x123456,
    // and 255 is pure red.
    ASSERT_NE(nullptr, OpenDialog("HAIKEI_IRO=1193046\r\nSOKUTEI_IRO=255\r\nMEMORI_IRO=65280\r\n"
                                  "TURN_NURI_IRO=16711680\r\nTURN_WAKU_IRO=65535\r\n"
                                  "SIZE_NURI_IRO=16711935\r\nSIZE_WAKU_IRO=8421504\r\n"));
    // RDW_UPDATENOW paints before the call returns, so the bitmaps read next already hold the
    // working colours.
    RedrawWindow(m_hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    auto shown = [this](int nId) {
        return ReadBitmap((HBITMAP)SendMessageW(Item(nId), STM_GETIMAGE, IMAGE_BITMAP, 0));
    };
    const struct {
        int nId;
        COLORREF cr;
    } swatches[] = { { 1052, 0x123456 }, { 1056, 0x0000FF }, { 1054, 0x00FF00 } };
    // Opposite corners are read because a plain swatch is filled to its edges, unlike the two
    // previews below.
    for (const auto& swatch : swatches) {
        const PixelImage img = shown(swatch.nId);
        ASSERT_EQ(16, img.cx) << swatch.nId;
        EXPECT_EQ(swatch.cr, img.At(0, 0)) << swatch.nId;
        EXPECT_EQ(swatch.cr, img.At(15, 15)) << swatch.nId;
    }
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    // A disc: the corner lies outside it and keeps the dialog's face colour, the top middle is
    // frame, the centre fill.
    const PixelImage turn = shown(1059);
    ASSERT_EQ(16, turn.cx);
    EXPECT_EQ(crFace, turn.At(0, 0));
    EXPECT_EQ(0x00FFFFu, turn.At(8, 0));
    EXPECT_EQ(0xFF0000u, turn.At(8, 8));
    // A square set in by one pixel: its frame runs from 1 to 14, and the outermost pixels keep the
    // face colour.
    const PixelImage size = shown(1062);
    ASSERT_EQ(16, size.cx);
    EXPECT_EQ(crFace, size.At(0, 0));
    EXPECT_EQ(0x808080u, size.At(1, 1));
    EXPECT_EQ(0x808080u, size.At(14, 14));
    EXPECT_EQ(0xFF00FFu, size.At(8, 8));
    EXPECT_EQ(crFace, size.At(15, 15));

    // A new working colour shows at the next paint.
    g_pSetteiDlg->m_crBackground = 0x654321;
    RedrawWindow(m_hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(0x654321u, shown(1052).At(8, 8));
}
