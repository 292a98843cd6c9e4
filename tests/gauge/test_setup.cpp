/*
 * Checks what the gauge makes of its settings as it starts: sizes, colours, position, fonts,
 * stacking and layering. Some tests set fields of the global g_view and call one function, with no
 * window open. The others use the fixture to open a real gauge from ini text, then compare g_view,
 * the window and its frame bitmap with what that text asks for. Tests that open several gauges
 * close each one before the next, so that each row starts from its own settings.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/Pixels.h"

namespace {

// The primary screen without the taskbar and other docked bars, which limits a gauge that is not
// topmost.
RECT WorkArea()
{
    RECT rc;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

using GaugeSetUp = GaugeWindowTest;

// True when hwndUpper comes before hwndLower in the z-order.
bool Above(HWND hwndUpper, HWND hwndLower)
{
    // GW_HWNDNEXT steps downwards, so the walk meets only windows below hwndUpper. A window does
    // not count as above itself.
    for (HWND hwnd = GetWindow(hwndUpper, GW_HWNDNEXT); hwnd != NULL; hwnd = GetWindow(hwnd, GW_HWNDNEXT))
        if (hwnd == hwndLower)
            return true;
    return false;
}

// Uses a system class, so nothing has to be registered. The caller destroys the window.
HWND ShownWindow(DWORD dwExStyle)
{
    return CreateWindowExW(dwExStyle | WS_EX_TOOLWINDOW, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50,
                           NULL, NULL, NULL, NULL);
}

// A font as the platform made it.
struct MadeFont {
    int nEm;              // character height without the internal leading, in pixels
    bool bTrueType;
};

// Measures in a memory DC, so no window is needed. If the font cannot be selected or measured the
// result stays zero and not TrueType, which fails the caller's checks.
MadeFont MadeFontOf(HFONT hfont)
{
    MadeFont made = {};
    HDC hdc = CreateCompatibleDC(NULL);
    const HGDIOBJ hOld = SelectObject(hdc, hfont);
    TEXTMETRICW tm = {};
    if (hOld != NULL && GetTextMetricsW(hdc, &tm))
        made = { tm.tmHeight - tm.tmInternalLeading, (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0 };
    // The font has to leave the DC before the caller may delete it.
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    return made;
}

} // namespace

// The rows fit the first multiple of 1,280 above the radius plus 16: 1263 + 16 = 1279 still gives
// 1280, while 1264 + 16 = 1280 already needs 2560.
TEST(RayLength, IsTheNextMultipleOfTheLargerScreenSide)
{
    ASSERT_EQ(1280, GetSystemMetrics(SM_CXSCREEN));
    const int rows[][2] = { { 110, 1280 }, { 1270, 2560 }, { 1264, 2560 }, { 1263, 1280 }, { -16, 1280 } };
    const int nSaved = g_view.m_nRadius;
    for (const auto& row : rows) {
        g_view.m_nRadius = row[0];
        UpdateRayLength();
        EXPECT_EQ(row[1], g_view.m_nRayLength) << "radius " << row[0];
    }
    // Later tests share g_view, so the radius is put back.
    g_view.m_nRadius = nSaved;
}

// The rows fit a key that starts as the background and has its low bits flipped until no other
// gauge colour matches. With background 0x0000FF and value 0x0000FE, flipping bit 0 gives the
// taken 0x0000FE, so bit 1 is flipped instead: 0x0000FD. The label is the key with the lowest
// green bit flipped, 0x0001FD.
TEST(KeyColours, StayOffEveryOtherGaugeColour)
{
    struct Row {
        COLORREF crBackground, crValue, crScale, crKey, crLabel;
    } rows[] = {
        { 0x123456, 0x123456, 0x400000, 0x123457, 0x123557 },
        { 0xFFFF80, 0x000080, 0x400000, 0xFFFF80, 0xFFFE80 },
        { 0x0000FF, 0x0000FE, 0x0000FF, 0x0000FD, 0x0001FD },
        { 0xFFFFFF, 0x000080, 0x400000, 0xFFFFFE, 0xFFFEFE },
    };
    CTessmarView& v = g_view;
    for (const Row& row : rows) {
        v.m_crBackground = row.crBackground;
        v.m_crValue = row.crValue;
        v.m_crScale = row.crScale;
        // The white fills are what make the last row's white background unusable as the key.
        v.m_crTurnFill = v.m_crSizeFill = 0xFFFFFF;
        v.m_crTurnFrame = v.m_crSizeFrame = 0xC0C0C0;
        ChooseKeyColours();
        EXPECT_EQ(row.crKey, v.m_crKey) << std::hex << row.crBackground;
        EXPECT_EQ(row.crLabel, v.m_crLabel) << std::hex << row.crBackground;
    }
}

// A topmost gauge may use the whole screen, taskbar included; any other is held to the work area.
// The limit itself is allowed: a centre at 16 stays, one at 15 moves by a pixel.
TEST(ClampOrigin, KeepsTheCentreSixteenPixelsInside)
{
    const RECT rcWork = WorkArea();
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    struct Row {
        POINT ptIn;
        bool bTopmost;
        POINT ptOut;
    } rows[] = {
        { { -500, 5000 }, true, { 16, cy - 16 } },
        { { -500, 5000 }, false, { rcWork.left + 16, rcWork.bottom - 16 } },
        { { 5000, -3 }, true, { cx - 16, 16 } },
        { { 640, 512 }, true, { 640, 512 } },
        { { 16, cy - 16 }, true, { 16, cy - 16 } },
        { { 15, cy - 15 }, true, { 16, cy - 16 } },
    };
    for (const Row& row : rows) {
        g_view.m_ptOrigin = row.ptIn;
        g_view.m_bTopmost = row.bTopmost;
        ClampOriginToScreen();
        EXPECT_EQ(row.ptOut.x, g_view.m_ptOrigin.x) << row.ptIn.x << "," << row.ptIn.y;
        EXPECT_EQ(row.ptOut.y, g_view.m_ptOrigin.y) << row.ptIn.x << "," << row.ptIn.y;
    }
    // An empty rectangle leaves the left and top edges in charge.
    POINT pt = { 50, 50 };
    // The right edge would pull 50 down to 10, which is left of 20, so the left edge has to be
    // applied last to give 20. The same goes for bottom and top.
    ClampPointIntoRect(pt, { 20, 30, 10, 5 });
    EXPECT_EQ(20, pt.x);
    EXPECT_EQ(30, pt.y);
}

// A stored radius of 10 is below the minimum of each shape, so the radius found after opening is
// that minimum.
TEST_F(GaugeSetUp, RaisesTheRadiusToTheShapesMinimum)
{
    const struct {
        const char* pszShape;
        int nRadius;
    } rows[] = { { "90", 68 }, { "180", 50 }, { "360", 74 } };
    for (const auto& row : rows) {
        OpenGauge(std::string("TESSMAR_RADIUS=10\r\nSHAPE_KIND=") + row.pszShape + "\r\n");
        ASSERT_NE(nullptr, m_hwnd);
        EXPECT_EQ(row.nRadius, g_view.m_nRadius) << row.pszShape;
        CloseGauge();
    }
}

// The shape's minimum leaves room for what the gauge shows: each handle inside the window,
// apart from the other one and from the plate, also with the widest values. A number may touch
// a handle (the full circle's 0 does, by a pixel or two): nine tenths of each still show.
TEST_F(GaugeSetUp, AtItsShapesMinimumBothHandlesShowApartInsideTheWindow)
{
    const char* rows[] = {
        "SHAPE_KIND=90\r\n",
        "SHAPE_KIND=90\r\nAWAY_F=90\r\n",
        "SHAPE_KIND=90\r\nSOKUTEI_KIND=1\r\n",
        "SHAPE_KIND=180\r\n",
        "SHAPE_KIND=180\r\nSOKUTEI_KIND=3\r\nDECIMAL_PERCENT=2\r\n",
        "SHAPE_KIND=180\r\nSOKUTEI_KIND=4\r\nREVERSE_F=1\r\n",
        "SHAPE_KIND=360\r\n",
        "SHAPE_KIND=360\r\nSOKUTEI_KIND=1\r\n",
    };
    for (const char* pszIni : rows) {
        // The centre is in the middle of the screen, well away from the limits that would move it,
        // and the radius of 10 forces the minimum.
        OpenGauge(std::string("TESSMAR_RADIUS=10\r\nGENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n") + pszIni);
        ASSERT_NE(nullptr, m_hwnd);
        ASSERT_EQ(MinRadiusOf(g_view.m_nShapeKind), g_view.m_nRadius) << pszIni;
        // Read from the gauge's own bitmap, so other windows on the screen cannot disturb the
        // result.
        const PixelImage frame = ReadBitmap(g_view.m_hbmFrame);
        // GetWindowRgn copies into a region that must already exist, hence the empty one. The copy
        // belongs to this test and is deleted below; the handle regions belong to the gauge and
        // are not.
        HRGN hrgnWindow = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, GetWindowRgn(m_hwnd, hrgnWindow)) << pszIni;
        // The handle regions count from the gauge's centre, the window region and the frame from
        // the window's corner. Adding this offset takes a point from the first to the second.
        const POINT o = g_view.m_ptOriginClient;
        const struct {
            HRGN hrgn;
            HRGN hrgnOther;
            COLORREF crFill, crFrame;
        } handles[] = {
            { g_view.m_hrgnTurnHandle, g_view.m_hrgnSizeHandle, g_view.m_crTurnFill, g_view.m_crTurnFrame },
            { g_view.m_hrgnSizeHandle, g_view.m_hrgnTurnHandle, g_view.m_crSizeFill, g_view.m_crSizeFrame },
        };
        for (const auto& handle : handles) {
            RECT rc;
            ASSERT_NE(ERROR, GetRgnBox(handle.hrgn, &rc)) << pszIni;
            int nInner = 0, nShown = 0, nCovered = 0, nOutside = 0, nShared = 0;
            for (int y = rc.top; y < rc.bottom; y++) {
                for (int x = rc.left; x < rc.right; x++) {
                    if (!PtInRegion(handle.hrgn, x, y))
                        continue;
                    nOutside += !PtInRegion(hrgnWindow, o.x + x, o.y + y);
                    nShared += PtInRegion(handle.hrgnOther, x, y) != FALSE;
                    // The rim of a region and the outline GDI draws may differ by a pixel.
                    const bool bInner = PtInRegion(handle.hrgn, x - 1, y) && PtInRegion(handle.hrgn, x + 1, y)
                                        && PtInRegion(handle.hrgn, x, y - 1) && PtInRegion(handle.hrgn, x, y + 1);
                    const COLORREF cr = frame.At(o.x + x, o.y + y);
                    // Only pixels whose four neighbours also lie in the region are judged by
                    // colour.
                    if (bInner) {
                        nInner++;
                        nShown += cr == handle.crFill || cr == handle.crFrame;
                        // No other gauge colour equals the label colour, so finding it here means
                        // that the plate covers the handle.
                        nCovered += cr == g_view.m_crLabel;
                    }
                }
            }
            // Without this an empty handle would pass, since the checks below hold when the counts
            // are all 0.
            EXPECT_GT(nInner, 20) << pszIni;
            // Nine tenths in whole numbers: of 100 inner pixels at least 90 must show.
            EXPECT_GE(nShown * 10, nInner * 9) << pszIni;
            EXPECT_EQ(0, nCovered) << pszIni << ": under the plate";
            EXPECT_EQ(0, nOutside) << pszIni;
            EXPECT_EQ(0, nShared) << pszIni;
        }
        DeleteObject(hrgnWindow);
        CloseGauge();
    }
}

TEST_F(GaugeSetUp, PullsAStoredCentreOntoTheScreenBeforeTheFirstFrame)
{
    OpenGauge("GENTEN_PT_X=-500\r\nGENTEN_PT_Y=5000\r\n");
    ASSERT_NE(nullptr, m_hwnd);
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    // The default radius of 110 puts the window's left edge that far from the centre, which was
    // moved to 16: 16 - 110 = -94. The gauge is topmost by default, so the whole screen height
    // counts below.
    EXPECT_EQ(16 - 110, rc.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) - 16 - 110, rc.top);
}

TEST_F(GaugeSetUp, CreatesCursorsAndZOrder)
{
    OpenGauge("TEMAE=0\r\n");
    ASSERT_NE(nullptr, m_hwnd);
    EXPECT_EQ(0, GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_NE(nullptr, g_view.m_hfontNumber);
    EXPECT_NE(nullptr, g_view.m_hfontValue);
    // For a system cursor LoadCursorW returns the same shared handle each time, so comparing
    // handles is enough.
    const HCURSOR hcurArrow = LoadCursorW(NULL, IDC_ARROW);
    EXPECT_NE(hcurArrow, g_view.m_hcurTurn);
    EXPECT_NE(hcurArrow, g_view.m_hcurTurnPressed);
    for (HCURSOR hcur : g_view.m_hcurSize)
        EXPECT_NE(hcurArrow, hcur);
}

// ＭＳ Ｐゴシック on a Japanese user interface only; elsewhere Arial, which every Windows has,
// drawn unsmoothed like the Japanese font's bitmaps.
TEST(GaugeFace, FollowsTheUserInterfaceLanguage)
{
    // The language is an argument, so each case runs on any system. Chinese and Korean are here to
    // show that only Japanese gets the Japanese face.
    const struct {
        LANGID lang;
        const wchar_t* pszFace;
        BYTE bCharSet;
        BYTE bQuality;
    } rows[] = {
        { MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), L"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET, DEFAULT_QUALITY },
        { MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), L"Arial", DEFAULT_CHARSET, NONANTIALIASED_QUALITY },
        { MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), L"Arial", DEFAULT_CHARSET, NONANTIALIASED_QUALITY },
        { MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), L"Arial", DEFAULT_CHARSET, NONANTIALIASED_QUALITY },
        { MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), L"Arial", DEFAULT_CHARSET, NONANTIALIASED_QUALITY },
        { MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN), L"Arial", DEFAULT_CHARSET, NONANTIALIASED_QUALITY },
    };
    for (const auto& row : rows) {
        LOGFONTW lf = {};
        ChooseGaugeFace(lf, row.lang);
        EXPECT_STREQ(row.pszFace, lf.lfFaceName) << std::hex << row.lang;
        EXPECT_EQ(row.bCharSet, lf.lfCharSet) << std::hex << row.lang;
        EXPECT_EQ(row.bQuality, lf.lfQuality) << std::hex << row.lang;
    }
}

// On this English user interface the platform realises the numbers and the value in a font of
// its own for Arial, not in the Japanese font's stand-in.
TEST_F(GaugeSetUp, OutsideJapanTheNumbersAreNotDrawnInTheJapaneseFont)
{
    OpenGauge("");
    ASSERT_NE(nullptr, m_hwnd);
    for (HFONT hfont : { (HFONT)g_view.m_hfontNumber, (HFONT)g_view.m_hfontValue }) {
        HDC hdc = GetDC(NULL);
        HGDIOBJ hOld = SelectObject(hdc, hfont);
        std::wstring strFamily;
        // The first call only asks for the size, as the names follow the structure in the same
        // block. It returns 0 for a font that is not an outline font; the name then stays empty
        // and the check below fails.
        if (UINT cb = GetOutlineTextMetricsW(hdc, 0, NULL)) {
            std::vector<BYTE> buf(cb);
            auto* potm = reinterpret_cast<OUTLINETEXTMETRICW*>(buf.data());
            // Despite its pointer type, otmpFamilyName holds an offset from the start of the
            // structure.
            if (GetOutlineTextMetricsW(hdc, cb, potm))
                strFamily = reinterpret_cast<const wchar_t*>(buf.data() + (size_t)potm->otmpFamilyName);
        }
        SelectObject(hdc, hOld);
        ReleaseDC(NULL, hdc);
        EXPECT_FALSE(strFamily.empty());
        EXPECT_EQ(std::wstring::npos, strFamily.find(L"IPA")) << "realised as the Japanese font's stand-in";
        EXPECT_NE(L"ＭＳ Ｐゴシック", strFamily);
    }
}

// The scale's numbers are 12 pixels high at 96 DPI and the value 14, scaled with the DPI, in a
// TrueType face (which one, the tests above); the value is written in the font its plate was
// measured in.
TEST_F(GaugeSetUp, WritesNumbersAndValueInTheirFontsAtTheGaugesDpi)
{
    OpenGauge("");
    ASSERT_NE(nullptr, m_hwnd);
    const struct {
        // Sizes scale by DPI / 96: at 120 DPI the numbers are 12 * 1.25 = 15, and the value's 14 *
        // 1.25 = 17.5 is expected as 18. Ending at 96 also checks the way back down.
        int nDpi, nNumberEm, nValueEm;
    } rows[] = { { 144, 18, 21 }, { 120, 15, 18 }, { 96, 12, 14 } };
    for (const auto& row : rows) {
        SetGaugeDpi(m_hwnd, row.nDpi);
        const std::string strCase = std::to_string(row.nDpi) + " DPI";
        HFONT hfontWritten = CreateFontIndirectW(&g_view.m_lfValue);
        // Filled after SetGaugeDpi, so the handles are those of the row's DPI.
        const struct {
            HFONT hfont;
            int nEm;
        } fonts[] = { { g_view.m_hfontNumber, row.nNumberEm }, { g_view.m_hfontValue, row.nValueEm },
                      { hfontWritten, row.nValueEm } };
        for (const auto& font : fonts) {
            const MadeFont made = MadeFontOf(font.hfont);
            // Scaled, the platform rounds the ascent and the descent each on its own.
            EXPECT_NEAR(font.nEm, made.nEm, row.nDpi == 96 ? 0 : 1) << strCase;
            EXPECT_TRUE(made.bTrueType) << strCase;
        }
        DeleteObject(hfontWritten);
    }
}

TEST_F(GaugeSetUp, StartsAboveTheOtherWindowsOfItsLayer)
{
    // Both are shown before the gauge opens, so the gauge has to come up over windows that are
    // already there. Without TEMAE it must still stay below the topmost one.
    HWND hwndPlain = ShownWindow(0);
    HWND hwndTopmost = ShownWindow(WS_EX_TOPMOST);
    for (const char* pszTopmost : { "0", "1" }) {
        OpenGauge(std::string("TEMAE=") + pszTopmost + "\r\n");
        ASSERT_NE(nullptr, m_hwnd);
        const bool bTopmost = (GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        EXPECT_EQ(*pszTopmost == '1', bTopmost) << pszTopmost;
        EXPECT_TRUE(Above(m_hwnd, hwndPlain)) << pszTopmost;
        EXPECT_EQ(bTopmost, Above(m_hwnd, hwndTopmost)) << pszTopmost;
        EXPECT_EQ(!bTopmost, Above(hwndTopmost, m_hwnd)) << pszTopmost;
        CloseGauge();
    }
    DestroyWindow(hwndTopmost);
    DestroyWindow(hwndPlain);
}

// Wine shows neither alpha nor a colour key with a region: check what the gauge asked for.
TEST_F(GaugeSetUp, LayeredModesSetTheirAttributes)
{
    // With mode 0 the stored 128 must have no effect, and the window is not layered at all. Mode 2
    // sets the alpha as well as the colour key.
    struct Row {
        const char* pszIni;
        bool bLayered;
        DWORD dwFlags;
        BYTE bAlpha;
    } rows[] = {
        { "LAYERED_DESIG=0\r\nLAYERED=128\r\n", false, 0, 0 },
        { "LAYERED_DESIG=1\r\nLAYERED=128\r\n", true, LWA_ALPHA, 128 },
        { "LAYERED_DESIG=2\r\nLAYERED=255\r\n", true, LWA_ALPHA | LWA_COLORKEY, 255 },
    };
    for (const Row& row : rows) {
        OpenGauge(row.pszIni);
        ASSERT_NE(nullptr, m_hwnd);
        EXPECT_TRUE(g_view.m_bLayeredAvailable);
        const bool bLayered = (GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
        EXPECT_EQ(row.bLayered, bLayered) << row.pszIni;
        if (row.bLayered) {
            COLORREF crKey = 0;
            BYTE bAlpha = 0;
            DWORD dwFlags = 0;
            ASSERT_TRUE(GetLayeredWindowAttributes(m_hwnd, &crKey, &bAlpha, &dwFlags));
            EXPECT_EQ(row.dwFlags, dwFlags) << row.pszIni;
            EXPECT_EQ(row.bAlpha, bAlpha) << row.pszIni;
            // The key colour means something only when this flag is set.
            if (dwFlags & LWA_COLORKEY) {
                EXPECT_EQ(g_view.m_crKey, crKey);
            }
        }
        CloseGauge();
    }
}

// Opens no gauge and reads the state made before the test ran. The environment variable tells
// which of the two outcomes this run should find.
TEST(Gdiplus, StartsWhenPresentAndIsNeverCalledWhenMissing)
{
    if (std::getenv("TESSMAR_EXPECT_NO_GDIPLUS") != nullptr) {
        EXPECT_EQ(NULL, GetModuleHandleW(L"gdiplus.dll"));
        EXPECT_EQ(2, g_view.m_nNoSmoothing);
        // A null entry shows that the function was not found at run time, which goes with the 2
        // above.
        EXPECT_EQ(nullptr, g_view.Api().Startup);
    } else {
        EXPECT_NE(2, g_view.m_nNoSmoothing);
        EXPECT_NE(0u, g_view.m_ulGdiplusToken);
    }
}
