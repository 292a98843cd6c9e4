// OK and Apply put the working copy into the real gauge window.
#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <string>

#include "dialogs/Settei.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "render/Handles.h"
#include "tests/app/TrayRecorder.h"
#include "tests/dialogs/SetteiFixture.h"
#include "tests/support/Files.h"
#include "res/resource.h"
#include "tests/support/Pixels.h"

namespace {

class ApplyToGauge : public SetteiDialogTest {
protected:
    // Whether the window's real region holds the point at (dx, dy) from the centre.
    bool InRegion(int dx, int dy) const
    {
        HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
        GetWindowRgn(m_hwnd, hrgn);
        const POINT pt = g_view.m_ptOriginClient;
        const BOOL bIn = PtInRegion(hrgn, pt.x + dx, pt.y + dy);
        DeleteObject(hrgn);
        return bIn != FALSE;
    }
    struct Layered {
        bool bStyle;
        COLORREF crKey;
        BYTE bAlpha;
        DWORD dwFlags;
    };
    // What the gauge asked of the platform: Wine shows neither alpha nor a key with a region.
    Layered LayeredState() const
    {
        Layered l = {};
        l.bStyle = (GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
        if (l.bStyle)
            GetLayeredWindowAttributes(m_hwnd, &l.crKey, &l.bAlpha, &l.dwFlags);
        return l;
    }
    void Apply()
    {
        Click(1000);
        PumpMessages();
    }
};

const char kCentred[] = "GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n";

} // namespace

TEST_F(ApplyToGauge, CopiesEveryEditedSettingAndKeepsTheWorkingCopy)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    CSetteiDlg& d = *g_pSetteiDlg;
    d.m_crBackground = 0x102030;
    d.m_crValue = 0x112233;
    d.m_crScale = 0x223344;
    d.m_crTurnFill = 0x334455;
    d.m_crTurnFrame = 0x445566;
    d.m_crSizeFill = 0x556677;
    d.m_crSizeFrame = 0x667788;
    d.m_nMeasureKind = 3;
    d.m_nDecimalDegree = 2;
    d.m_nDecimalRadian = 4;
    d.m_nDecimalPercent = 2;
    d.m_nDecimalGrad = 2;
    d.m_nMargin = 4;
    d.m_bTurnAutomatic = false;
    d.m_nTurnKind = 1;
    d.m_nShapeKind = 90;
    d.m_nLayeredMode = 1;
    d.m_nLayeredAlpha = 200;
    d.m_bLayeredAvailable = !g_view.m_bLayeredAvailable;
    const bool bLayeredAvailable = g_view.m_bLayeredAvailable;
    Apply();

    const CTessmarView& v = g_view;
    EXPECT_EQ(0x102030u, v.m_crBackground);
    EXPECT_EQ(0x112233u, v.m_crValue);
    EXPECT_EQ(0x223344u, v.m_crScale);
    EXPECT_EQ(0x334455u, v.m_crTurnFill);
    EXPECT_EQ(0x445566u, v.m_crTurnFrame);
    EXPECT_EQ(0x556677u, v.m_crSizeFill);
    EXPECT_EQ(0x667788u, v.m_crSizeFrame);
    EXPECT_EQ(3, v.m_nMeasureKind);
    EXPECT_EQ(2, v.m_nDecimalDegree);
    EXPECT_EQ(4, v.m_nDecimalRadian);
    EXPECT_EQ(2, v.m_nDecimalPercent);
    EXPECT_EQ(2, v.m_nDecimalGrad);
    EXPECT_EQ(4, v.m_nMargin);
    EXPECT_FALSE(v.m_bTurnAutomatic);
    EXPECT_EQ(1, v.m_nTurnKind);
    EXPECT_EQ(90, v.m_nShapeKind);
    EXPECT_EQ(1, v.m_nLayeredMode);
    EXPECT_EQ(200, v.m_nLayeredAlpha);
    EXPECT_EQ(bLayeredAvailable, v.m_bLayeredAvailable);
    EXPECT_EQ(0x102030u, v.m_crKey);
    EXPECT_FALSE(ApplyEnabled());
    // The working copy stays as it was, not refreshed from the gauge.
    EXPECT_EQ(!bLayeredAvailable, g_pSetteiDlg->m_bLayeredAvailable);
    EXPECT_EQ(m_hDlg, g_hSetteiDlg);
}

// What the gauge changes while the dialog is open (turns, moves, menu flags) is not the
// dialog's: Apply leaves it as the gauge has it, not as it was when the dialog opened.
TEST_F(ApplyToGauge, KeepsWhatTheGaugeChangedWhileTheDialogWasOpen)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    CTessmarView& v = g_view;
    v.m_dBaseAngle = 30.0;
    v.m_bReverse = !v.m_bReverse;
    v.m_bArm = !v.m_bArm;
    v.m_bTopmost = !v.m_bTopmost;
    v.m_nRadius = 150;
    v.m_crCustColors[3] = 0x123456;
    const CGaugeSettings before = v;
    g_pSetteiDlg->m_crValue = 0x0000FF;
    Apply();

    EXPECT_EQ(0x0000FFu, v.m_crValue);
    EXPECT_DOUBLE_EQ(30.0, v.m_dBaseAngle);
    EXPECT_EQ(before.m_bReverse, v.m_bReverse);
    EXPECT_EQ(before.m_bArm, v.m_bArm);
    EXPECT_EQ(before.m_bTopmost, v.m_bTopmost);
    EXPECT_EQ(150, v.m_nRadius);
    EXPECT_EQ(0x123456u, v.m_crCustColors[3]);
}

TEST_F(ApplyToGauge, ShapeAndMarginChangeTheWindowRegion)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    // Half circle below the base line, no margin.
    ASSERT_TRUE(InRegion(0, 50));
    ASSERT_FALSE(InRegion(0, -50));
    ASSERT_FALSE(InRegion(0, -3));
    Click(1035);
    Apply();
    EXPECT_TRUE(InRegion(0, -3));
    EXPECT_FALSE(InRegion(0, -50));

    Click(1033);
    Apply();
    EXPECT_TRUE(InRegion(0, -50));
    EXPECT_TRUE(InRegion(0, 50));
    EXPECT_EQ(360, g_view.m_nShapeKind);

    // The centre stays where it was on the screen.
    POINT pt = g_view.m_ptOriginClient;
    ClientToScreen(m_hwnd, &pt);
    EXPECT_EQ(640, pt.x);
    EXPECT_EQ(512, pt.y);
}

TEST_F(ApplyToGauge, TransparencyModeSetsTheLayeredAttributes)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    ASSERT_TRUE(g_view.m_bLayeredAvailable);
    ASSERT_FALSE(LayeredState().bStyle);

    Select(1041, 1);
    for (int i = 0; i < 16; i++)
        Key(1042, VK_PRIOR);
    ASSERT_EQ(127, g_pSetteiDlg->m_nLayeredAlpha);
    Apply();
    Layered l = LayeredState();
    EXPECT_TRUE(l.bStyle);
    EXPECT_EQ((DWORD)LWA_ALPHA, l.dwFlags);
    EXPECT_EQ(127, l.bAlpha);

    Select(1041, 2);
    Apply();
    l = LayeredState();
    EXPECT_TRUE(l.bStyle);
    EXPECT_EQ((DWORD)(LWA_COLORKEY | LWA_ALPHA), l.dwFlags);
    EXPECT_EQ(g_view.m_crKey, l.crKey);
    // Mode 2 keeps a 4-pixel strip along the base line whatever the margin box says.
    EXPECT_EQ(0, g_view.m_nMargin);
    EXPECT_TRUE(InRegion(0, -3));

    Select(1041, 0);
    Apply();
    EXPECT_FALSE(LayeredState().bStyle);
}

TEST_F(ApplyToGauge, OpacityZeroIsAppliedAndTheNextStartLoadsTheLeast)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    Select(1041, 1);
    Key(1042, VK_HOME);
    Apply();
    EXPECT_EQ(0, LayeredState().bAlpha);
    EXPECT_EQ((DWORD)LWA_ALPHA, LayeredState().dwFlags);

    CloseSettingsDialog();
    CloseGauge();
    EXPECT_EQ("0", IniValue(OwnIniPath(), "LAYERED"));
    ASSERT_NE(nullptr, OpenGauge("LAYERED_DESIG=1\r\nLAYERED=0\r\n"));
    EXPECT_EQ(26, g_view.m_nLayeredAlpha);
}

TEST_F(ApplyToGauge, ColoursReachTheFramePixels)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    CSetteiDlg& d = *g_pSetteiDlg;
    d.m_crBackground = 0x2080C0;
    d.m_crScale = 0x0000A0;
    d.m_crTurnFill = 0x00C000;
    d.m_crSizeFill = 0xC000C0;
    const COLORREF crOldScale = g_view.m_crScale;
    Apply();

    const PixelImage frame = ReadBitmap(g_view.m_hbmFrame);
    ASSERT_GT(frame.cx, 0);
    auto count = [&frame](COLORREF cr) {
        int n = 0;
        for (int y = 0; y < frame.cy; y++)
            for (int x = 0; x < frame.cx; x++)
                n += frame.At(x, y) == cr;
        return n;
    };
    EXPECT_EQ(0x2080C0u, g_view.m_crKey);
    EXPECT_GT(count(0x2080C0), frame.cx * frame.cy / 4);
    EXPECT_GT(count(0x0000A0), 100);
    EXPECT_EQ(0, count(crOldScale));

    const POINT o = g_view.m_ptOriginClient;
    const POINT turn = TurnHandleCentre(g_view);
    EXPECT_EQ(0x00C000u, frame.At(o.x + turn.x, o.y + turn.y));
    const std::array<POINT, 4> corners = SizeHandleCorners(g_view);
    const int x = (corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4;
    const int y = (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4;
    EXPECT_EQ(0xC000C0u, frame.At(o.x + x, o.y + y));
}

TEST_F(ApplyToGauge, ApplyingShowsAHiddenGauge)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    SendMessageW(m_hwnd, WM_COMMAND, ID_HIDE, 0);
    ASSERT_FALSE(IsWindowVisible(m_hwnd));
    Click(1031);
    Apply();
    EXPECT_TRUE(IsWindowVisible(m_hwnd));
    EXPECT_EQ(m_hDlg, GetActiveWindow());
}

TEST_F(ApplyToGauge, TrayIconChangesOnlyWhenTheIndexChanged)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    ASSERT_EQ(0, g_view.m_nIconIndex);
    CTrayRecorder tray;
    SendMessageW(m_hwnd, WM_COMMAND, ID_HIDE, 0);
    ASSERT_EQ(1u, tray.Calls().size());
    tray.Clear();

    // Same shape and direction: the gauge comes back, the tray keeps its hidden picture and tip.
    g_pSetteiDlg->m_crBackground = 0x2080C0;
    Apply();
    EXPECT_TRUE(IsWindowVisible(m_hwnd));
    EXPECT_TRUE(tray.Calls().empty());

    Click(1031);
    Apply();
    EXPECT_EQ(16, g_view.m_nIconIndex);
    ASSERT_EQ(1u, tray.Calls().size());
    const NotifyCall& call = tray.Calls()[0];
    EXPECT_EQ((DWORD)NIM_MODIFY, call.dwMessage);
    EXPECT_EQ(L"Tessmar", call.strTip);
    EXPECT_TRUE(call.icon == GeneratedIcon(TrayIconFile(false, 16)));
}

TEST_F(ApplyToGauge, OkAfterApplyAppliesAgainAndCloses)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    Click(1031);
    Apply();
    ASSERT_EQ(90, g_view.m_nShapeKind);
    // Hidden from the tray meanwhile: the second application shows it again.
    SendMessageW(m_hwnd, WM_COMMAND, ID_HIDE, 0);
    Click(IDOK);
    EXPECT_TRUE(IsWindowVisible(m_hwnd));
    PumpMessages();
    EXPECT_EQ(nullptr, g_hSetteiDlg);
    EXPECT_EQ(nullptr, g_pSetteiDlg);
    EXPECT_FALSE(IsWindow(m_hDlg));
    EXPECT_EQ(90, g_view.m_nShapeKind);
}

TEST_F(ApplyToGauge, TheArmSwitchedWhileTheDialogIsOpenSurvivesApplyAndOk)
{
    // The arm is the menu's, not the dialog's: its working copy must not switch it back.
    ASSERT_NE(nullptr, OpenDialog("ARM_F=1\r\nGENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n"));
    ASSERT_TRUE(g_view.m_bArm);
    Click(1031);
    Apply();
    EXPECT_TRUE(g_view.m_bArm);
    SendMessageW(m_hwnd, WM_COMMAND, ID_ARM, 0);
    ASSERT_FALSE(g_view.m_bArm);
    Click(1033);
    Click(IDOK);
    PumpMessages();
    EXPECT_EQ(360, g_view.m_nShapeKind);
    EXPECT_FALSE(g_view.m_bArm);
}

TEST_F(ApplyToGauge, CancelLeavesTheGaugeAsItWas)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    Click(1033);
    Select(1011, 2);
    Click(IDCANCEL);
    PumpMessages();
    EXPECT_EQ(nullptr, g_hSetteiDlg);
    EXPECT_EQ(180, g_view.m_nShapeKind);
    EXPECT_EQ(0, g_view.m_nMeasureKind);
    EXPECT_FALSE(InRegion(0, -50));
}

TEST_F(ApplyToGauge, UnitAndDecimalsChangeTheNextCopiedValue)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    auto copied = [this] {
        // Down and right at 45 degrees from the centre, set just before the copy.
        const POINT pt = { g_view.m_ptOriginClient.x + 100, g_view.m_ptOriginClient.y + 100 };
        TrackCursor(pt, m_hwnd);
        EXPECT_TRUE(CopyValueToClipboard(m_hwnd));
        std::wstring strText;
        if (OpenClipboard(NULL)) {
            HANDLE hData = GetClipboardData(CF_UNICODETEXT);
            if (const wchar_t* psz = static_cast<const wchar_t*>(GlobalLock(hData))) {
                strText = psz;
                GlobalUnlock(hData);
            }
            CloseClipboard();
        }
        return strText;
    };
    EXPECT_EQ(L"45.0", copied());
    Select(1011, 2);
    Select(1013, 4);
    Apply();
    EXPECT_EQ(L"0.7854", copied());
    Select(1011, 3);
    Select(1013, 2);
    Apply();
    EXPECT_EQ(L"12.50", copied());
}
