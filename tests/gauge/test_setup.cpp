#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "tests/support/GaugeFixture.h"

namespace {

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
    for (HWND hwnd = GetWindow(hwndUpper, GW_HWNDNEXT); hwnd != NULL; hwnd = GetWindow(hwnd, GW_HWNDNEXT))
        if (hwnd == hwndLower)
            return true;
    return false;
}

HWND ShownWindow(DWORD dwExStyle)
{
    return CreateWindowExW(dwExStyle | WS_EX_TOOLWINDOW, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50,
                           NULL, NULL, NULL, NULL);
}

} // namespace

TEST(MinRadius, DependsOnTheShape)
{
    EXPECT_EQ(68, MinRadiusOf(90));
    EXPECT_EQ(50, MinRadiusOf(180));
    EXPECT_EQ(74, MinRadiusOf(360));
    EXPECT_EQ(74, MinRadiusOf(45));
}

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
    g_view.m_nRadius = nSaved;
}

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
        v.m_crTurnFill = v.m_crSizeFill = 0xFFFFFF;
        v.m_crTurnFrame = v.m_crSizeFrame = 0xC0C0C0;
        ChooseKeyColours();
        EXPECT_EQ(row.crKey, v.m_crKey) << std::hex << row.crBackground;
        EXPECT_EQ(row.crLabel, v.m_crLabel) << std::hex << row.crBackground;
    }
}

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
    ClampPointIntoRect(pt, { 20, 30, 10, 5 });
    EXPECT_EQ(20, pt.x);
    EXPECT_EQ(30, pt.y);
}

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

TEST_F(GaugeSetUp, PullsAStoredCentreOntoTheScreenBeforeTheFirstFrame)
{
    OpenGauge("GENTEN_PT_X=-500\r\nGENTEN_PT_Y=5000\r\n");
    ASSERT_NE(nullptr, m_hwnd);
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(16 - 110, rc.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) - 16 - 110, rc.top);
}

TEST_F(GaugeSetUp, CreatesFontsCursorsAndZOrder)
{
    OpenGauge("TEMAE=0\r\n");
    ASSERT_NE(nullptr, m_hwnd);
    EXPECT_EQ(0, GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    LOGFONTW lf;
    ASSERT_NE(0, GetObjectW(g_view.m_hfontNumber, sizeof(lf), &lf));
    EXPECT_EQ(-12, lf.lfHeight);
    // This program runs with an English user interface.
    EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
    EXPECT_EQ(OUT_TT_ONLY_PRECIS, lf.lfOutPrecision);
    EXPECT_STREQ(L"Arial", lf.lfFaceName);
    EXPECT_EQ(-14, g_view.m_lfValue.lfHeight);
    ASSERT_NE(0, GetObjectW(g_view.m_hfontValue, sizeof(lf), &lf));
    EXPECT_EQ(-14, lf.lfHeight);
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
        if (UINT cb = GetOutlineTextMetricsW(hdc, 0, NULL)) {
            std::vector<BYTE> buf(cb);
            auto* potm = reinterpret_cast<OUTLINETEXTMETRICW*>(buf.data());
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

TEST_F(GaugeSetUp, StartsAboveTheOtherWindowsOfItsLayer)
{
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
            if (dwFlags & LWA_COLORKEY) {
                EXPECT_EQ(g_view.m_crKey, crKey);
            }
        }
        CloseGauge();
    }
}

TEST(Gdiplus, StartsWhenPresentAndIsNeverCalledWhenMissing)
{
    if (std::getenv("TESSMAR_EXPECT_NO_GDIPLUS") != nullptr) {
        EXPECT_EQ(NULL, GetModuleHandleW(L"gdiplus.dll"));
        EXPECT_EQ(2, g_view.m_nNoSmoothing);
        EXPECT_EQ(nullptr, g_view.Api().Startup);
    } else {
        EXPECT_NE(2, g_view.m_nNoSmoothing);
        EXPECT_NE(0u, g_view.m_ulGdiplusToken);
    }
}
