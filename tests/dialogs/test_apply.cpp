// OK and Apply put the working copy into the real gauge window.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/Settei.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "render/Handles.h"
#include "tests/app/TrayRecorder.h"
#include "tests/dialogs/SetteiFixture.h"
#include "tests/support/Files.h"
#include "res/resource.h"
#include "tests/support/Pixels.h"
#include "window/Shape.h"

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
    // The gauge's value as Ctrl+C copies it, read back from the clipboard.
    std::wstring CopiedValue() const
    {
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
    }
};

const char kCentred[] = "GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n";

// The frames the gauge window shows: at each WM_PAINT it gets, the frame it is about to paint.
class FramePaints {
public:
    explicit FramePaints(HWND hwnd) : m_hwnd(hwnd)
    {
        s_pWatching = this;
        m_procOld = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FramePaints::Proc)));
    }
    ~FramePaints()
    {
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_procOld));
        s_pWatching = nullptr;
    }
    FramePaints(const FramePaints&) = delete;
    FramePaints& operator=(const FramePaints&) = delete;

    const std::vector<PixelImage>& Frames() const { return m_frames; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        FramePaints& watch = *s_pWatching;
        if (message == WM_PAINT)
            watch.m_frames.push_back(ReadBitmap(g_view.m_hbmFrame));
        return CallWindowProcW(watch.m_procOld, hwnd, message, wParam, lParam);
    }

    static FramePaints* s_pWatching;
    HWND m_hwnd;
    WNDPROC m_procOld = nullptr;
    std::vector<PixelImage> m_frames;
};

FramePaints* FramePaints::s_pWatching = nullptr;

} // namespace

// Every setting the dialog edits shows once applied: in the frame, the paint, the window's
// layered attributes and the copied value, and in the dialog opened afresh from the gauge. The
// dialog itself stays open with its working copy, Apply greyed.
TEST_F(ApplyToGauge, EverySettingShowsOnceAppliedAndInTheDialogOpenedAgain)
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
    d.m_nMeasureKind = kMeasurePercent;
    d.m_nDecimalDegree = 2;
    d.m_nDecimalRadian = 4;
    d.m_nDecimalPercent = 2;
    d.m_nDecimalGrad = 2;
    d.m_nMargin = 4;
    d.m_bTurnAutomatic = false;
    d.m_nTurnKind = 0;
    d.m_nShapeKind = 90;
    d.m_nLayeredMode = kLayeredTranslucent;
    d.m_nLayeredAlpha = 200;
    // The dialog's own reading of the platform never goes to the gauge.
    d.m_bLayeredAvailable = !g_view.m_bLayeredAvailable;
    ASSERT_TRUE(g_view.m_bLayeredAvailable);
    Apply();
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(m_hDlg, g_hSetteiDlg);
    EXPECT_FALSE(g_pSetteiDlg->m_bLayeredAvailable) << "the working copy is not read back from the gauge";

    const PixelImage frame = ReadBitmap(g_view.m_hbmFrame);
    ASSERT_GT(frame.cx, 0);
    auto count = [](const PixelImage& img, COLORREF cr) {
        int n = 0;
        for (int y = 0; y < img.cy; y++)
            for (int x = 0; x < img.cx; x++)
                n += img.At(x, y) == cr;
        return n;
    };
    EXPECT_GT(count(frame, 0x102030), frame.cx * frame.cy / 4) << "the background";
    EXPECT_GT(count(frame, 0x223344), 100) << "the scale";
    const POINT o = g_view.m_ptOriginClient;
    const POINT turn = TurnHandleCentre(g_view, g_view.m_nDpi);
    EXPECT_EQ(0x334455u, frame.At(o.x + turn.x, o.y + turn.y)) << "the circle mark's fill";
    EXPECT_EQ(0x445566u, frame.At(o.x + turn.x, o.y + turn.y + 7)) << "the circle mark's rim";
    const std::array<POINT, 4> corners = SizeHandleCorners(g_view, g_view.m_nDpi);
    EXPECT_EQ(0x556677u, frame.At(o.x + (corners[0].x + corners[2].x) / 2, o.y + (corners[0].y + corners[2].y) / 2))
        << "the square mark's fill";
    RECT rcSize;
    GetRgnBox(g_view.m_hrgnSizeHandle, &rcSize);
    EXPECT_EQ(0x667788u, frame.At(o.x + rcSize.right - 1, o.y + rcSize.bottom - 1)) << "the square mark's rim";
    // The quarter below and right of the centre, with a strip beyond each straight edge.
    EXPECT_TRUE(InRegion(50, 50));
    EXPECT_FALSE(InRegion(-50, 50));
    EXPECT_TRUE(InRegion(50, -3));
    EXPECT_TRUE(InRegion(-3, 50));
    EXPECT_FALSE(InRegion(50, -50));

    const Layered l = LayeredState();
    EXPECT_TRUE(l.bStyle);
    EXPECT_EQ((DWORD)LWA_ALPHA, l.dwFlags);
    EXPECT_EQ(200, l.bAlpha);

    // Down and right at 45 degrees, counted counter-clockwise: 315 degrees, in percent.
    TrackCursor({ o.x + 100, o.y + 100 }, m_hwnd);
    EXPECT_EQ(L"87.50", CopiedValue());
    EXPECT_GT(count(PaintedImage(), 0x112233), 10) << "the value and its mark";

    // Opened again, the dialog starts from the gauge and shows each unit with its decimals.
    CloseSettingsDialog();
    PumpMessages();
    OpenSettingsDialog(m_hwnd);
    m_hDlg = g_hSetteiDlg;
    PumpMessages();
    ASSERT_NE(nullptr, m_hDlg);
    EXPECT_EQ(kMeasurePercent, Selection(IDC_MEASURE_KIND));
    const struct {
        int nUnit;
        const wchar_t* pszDecimals;
    } units[] = { { kMeasurePercent, L"2桁" }, { kMeasureDegrees, L"2桁" }, { kMeasureRadians, L"4桁" },
                  { kMeasureGradient, L"2桁" } };
    for (const auto& unit : units) {
        Select(IDC_MEASURE_KIND, unit.nUnit);
        EXPECT_EQ(unit.pszDecimals, Text(IDC_DECIMALS)) << "unit " << unit.nUnit;
    }
    EXPECT_TRUE(Checked(IDC_TURN_FIXED));
    EXPECT_TRUE(Checked(IDC_TURN_CCW));
    EXPECT_TRUE(Checked(IDC_SHAPE_90));
    EXPECT_TRUE(Checked(IDC_MARGIN));
    EXPECT_EQ(kLayeredTranslucent, Selection(IDC_LAYERED_MODE));
    EXPECT_EQ(200, (int)SendMessageW(Item(IDC_ALPHA), TBM_GETPOS, 0, 0));
    EXPECT_EQ(L"78%", Text(IDC_ALPHA_LABEL));
    RedrawWindow(m_hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const struct {
        int nId;
        COLORREF cr;
    } swatches[] = { { IDC_SWATCH_BACKGROUND, 0x102030 }, { IDC_SWATCH_SCALE, 0x223344 }, { IDC_SWATCH_VALUE, 0x112233 } };
    for (const auto& swatch : swatches)
        EXPECT_EQ(swatch.cr, ReadBitmap((HBITMAP)SendMessageW(Item(swatch.nId), STM_GETIMAGE, IMAGE_BITMAP, 0)).At(8, 8))
            << swatch.nId;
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
    v.m_bLoupe = !v.m_bLoupe;
    v.m_nLoupeZoom = 11;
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
    EXPECT_EQ(before.m_bLoupe, v.m_bLoupe);
    EXPECT_EQ(11, v.m_nLoupeZoom);
    EXPECT_EQ(before.m_bTopmost, v.m_bTopmost);
    EXPECT_EQ(150, v.m_nRadius);
    EXPECT_EQ(0x123456u, v.m_crCustColors[3]);
}

// Apply builds the frame once, from the new settings: the gauge shows it at once and never a
// frame of the settings it had before.
TEST_F(ApplyToGauge, BuildsTheFrameOnceFromTheNewSettings)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    const struct {
        const char* pszCase;
        std::function<void()> edit;
    } rows[] = {
        { "background", [] { g_pSetteiDlg->m_crBackground = 0x2080C0; } },
        { "quarter circle", [this] { Click(IDC_SHAPE_90); } },
        { "gradient scale", [this] { Select(IDC_MEASURE_KIND, kMeasureGradient); } },
    };
    for (const auto& row : rows) {
        row.edit();
        FramePaints paints(m_hwnd);
        Click(IDC_APPLY);
        const size_t nInApply = paints.Frames().size();
        PumpMessages();
        const PixelImage frame = ReadBitmap(g_view.m_hbmFrame);
        EXPECT_LE(nInApply, 1u) << row.pszCase;
        for (const PixelImage& shown : paints.Frames()) {
            EXPECT_EQ(frame.cx, shown.cx) << row.pszCase;
            EXPECT_TRUE(frame.bits == shown.bits) << row.pszCase;
        }
    }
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
    const POINT turn = TurnHandleCentre(g_view, g_view.m_nDpi);
    EXPECT_EQ(0x00C000u, frame.At(o.x + turn.x, o.y + turn.y));
    const std::array<POINT, 4> corners = SizeHandleCorners(g_view, g_view.m_nDpi);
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
        return CopiedValue();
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

// Apply brings no cursor position: the reading is taken again from where the cursor rests.
TEST_F(ApplyToGauge, ApplyReadsTheCursorWhereItRests)
{
    ASSERT_NE(nullptr, OpenDialog(kCentred));
    SetCursorPos(640 + 200, 512 - 70);
    // The positions the move brings are taken before the reading is set aside.
    Sleep(50);
    PumpMessages();
    POINT ptCursor;
    ASSERT_TRUE(GetCursorPos(&ptCursor));
    // A reading the cursor does not give: straight below the centre.
    TrackCursor({ g_view.m_ptOriginClient.x, g_view.m_ptOriginClient.y + 50 }, m_hwnd);
    ASSERT_EQ(90.0, g_view.m_dMeasured);
    Click(1021);
    Click(1023);
    Apply();
    POINT ptCentre = g_view.m_ptOriginClient;
    ClientToScreen(m_hwnd, &ptCentre);
    EXPECT_DOUBLE_EQ(AngleToOffset(ptCursor.x - ptCentre.x, ptCursor.y - ptCentre.y, g_view.m_dBaseAngle,
                                   g_view.m_bReverse),
                     g_view.m_dMeasured);
}
