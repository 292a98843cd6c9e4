// The real program on a scaled display: ctest runs this program once in the usual 96-DPI
// session and once each in sessions at 120, 144 and 192 DPI (scripts/wine-dpi-run.sh), naming
// the DPI in TESSMAR_EXPECT_DPI. This process is per-monitor aware like the program (it carries
// the program's manifest), so every position it reads or injects is a physical pixel.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <initializer_list>
#include <memory>
#include <string>

#include "res/resource.h"
#include "tests/e2e/Clipboard.h"
#include "tests/e2e/Directions.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/Input.h"
#include "tests/support/Files.h"
#include "tests/support/ShellScreen.h"

namespace {

const COLORREF kScale = 0x400000;
const COLORREF kKey = 0xFFFF80;
const COLORREF kLabel = 0xFFFE80;
const COLORREF kValue = 0x000080;

// The default gauge at each DPI, worked out by hand: every length is scaled by DPI / 96 and
// rounded half away from zero, so R 110 at 120 DPI (137.5) is 138. The half circle's window is
// 2r + 1 pixels square. A radius from the file is capped at half the 1024-pixel screen height
// as it shows, in 96-DPI units: 512 * 96 / DPI, rounded down.
struct Scale {
    int nDpi;
    int nRadius;      // R 110 in pixels
    int nSize;        // the window's width and height
    int nInset;       // how far inside the screen the centre is kept: 16 scaled
    int nCappedRadius;
    int nSwatch;      // the settings dialog's colour swatches: 16 scaled
    int nSmallIcon;   // the system's small icon size, which the tray shows
};
const Scale kScales[] = {
    { 96, 110, 221, 16, 512, 16, 16 },
    { 120, 138, 277, 20, 409, 20, 20 },
    { 144, 165, 331, 24, 341, 24, 24 },
    { 192, 220, 441, 32, 256, 32, 32 },
};

int ExpectedDpi()
{
    const char* psz = std::getenv("TESSMAR_EXPECT_DPI");
    return psz != nullptr ? std::atoi(psz) : 96;
}

const Scale* ScaleOfThisRun()
{
    for (const Scale& s : kScales)
        if (s.nDpi == ExpectedDpi())
            return &s;
    return nullptr;
}

RECT WindowRect(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

// The screen's pixels around a point, read back from the screen itself.
class CScreenShot {
public:
    CScreenShot(POINT ptCentre, int nReach) : m_ptOrigin{ ptCentre.x - nReach, ptCentre.y - nReach }
    {
        const int n = 2 * nReach + 1;
        HDC hdcScreen = GetDC(NULL);
        m_hdc = CreateCompatibleDC(hdcScreen);
        m_hbm = CreateCompatibleBitmap(hdcScreen, n, n);
        m_hOld = SelectObject(m_hdc, m_hbm);
        BitBlt(m_hdc, 0, 0, n, n, hdcScreen, m_ptOrigin.x, m_ptOrigin.y, SRCCOPY);
        ReleaseDC(NULL, hdcScreen);
    }
    ~CScreenShot()
    {
        SelectObject(m_hdc, m_hOld);
        DeleteObject(m_hbm);
        DeleteDC(m_hdc);
    }
    CScreenShot(const CScreenShot&) = delete;
    CScreenShot& operator=(const CScreenShot&) = delete;
    COLORREF At(int x, int y) const { return GetPixel(m_hdc, x - m_ptOrigin.x, y - m_ptOrigin.y); }

private:
    POINT m_ptOrigin;
    HDC m_hdc;
    HBITMAP m_hbm;
    HGDIOBJ m_hOld;
};

class Scaled : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pScale = ScaleOfThisRun();
        ASSERT_NE(nullptr, m_pScale) << "no table row for " << ExpectedDpi() << " DPI";
        m_dScale = m_pScale->nDpi / 96.0;
        SendCursorTo(1270, 1010);
    }

    HWND Start(const std::string& strIni)
    {
        m_pGauge = std::make_unique<CGaugeProcess>(L"scaled-" + std::to_wstring(m_pScale->nDpi));
        return m_pGauge->Open(strIni);
    }
    void CloseWithEsc() { ASSERT_EQ(0u, m_pGauge->CloseWithEsc()); }
    std::string Ini(const char* pszKey) { return m_pGauge->Ini(pszKey); }

    // A centre-relative point of the 96-DPI drawing, where the scaled drawing has it.
    POINT Scaled96(POINT ptCentre, double dx, double dy) const
    {
        return { ptCentre.x + (LONG)std::lround(dx * m_dScale), ptCentre.y + (LONG)std::lround(dy * m_dScale) };
    }

    const Scale* m_pScale = nullptr;
    double m_dScale = 1.0;
    std::unique_ptr<CGaugeProcess> m_pGauge;
};

const char* const kCentreIni = "GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n";
const POINT kCentre = { 640, 512 };

} // namespace

TEST(ScaledSession, RunsAtTheDpiItIsNamedFor)
{
    HDC hdc = GetDC(NULL);
    EXPECT_EQ(ExpectedDpi(), GetDeviceCaps(hdc, LOGPIXELSX));
    ReleaseDC(NULL, hdc);
    // Physical pixels: the whole virtual desktop.
    EXPECT_EQ(1280, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(1024, GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(Scaled, WindowAndOutlineHaveTheScaledSize)
{
    HWND hwnd = Start(kCentreIni);
    ASSERT_NE(nullptr, hwnd);
    const int r = m_pScale->nRadius;
    const RECT rc = WindowRect(hwnd);
    EXPECT_EQ(kCentre.x - r, rc.left);
    EXPECT_EQ(kCentre.y - r, rc.top);
    EXPECT_EQ(m_pScale->nSize, rc.right - rc.left);
    EXPECT_EQ(m_pScale->nSize, rc.bottom - rc.top);

    // Points of the 96-DPI half disc below the base line, scaled; in client coordinates the
    // centre is at (r, r).
    const POINT ptClientCentre = { r, r };
    const POINT inside[] = { { 0, 50 }, { 0, 109 }, { -105, 5 }, { 105, 5 }, { 70, 80 } };
    const POINT outside[] = { { 0, -5 }, { 0, 112 }, { 80, 80 }, { -109, -3 }, { 100, -40 } };
    for (const POINT& pt : inside) {
        const POINT p = Scaled96(ptClientCentre, pt.x, pt.y);
        EXPECT_TRUE(RegionHolds(hwnd, p.x, p.y)) << pt.x << "," << pt.y << " at " << p.x << "," << p.y;
    }
    for (const POINT& pt : outside) {
        const POINT p = Scaled96(ptClientCentre, pt.x, pt.y);
        EXPECT_FALSE(RegionHolds(hwnd, p.x, p.y)) << pt.x << "," << pt.y << " at " << p.x << "," << p.y;
    }
    CloseWithEsc();
    EXPECT_EQ("640", Ini("GENTEN_PT_X"));
    EXPECT_EQ("512", Ini("GENTEN_PT_Y"));
    EXPECT_EQ("110", Ini("TESSMAR_RADIUS"));
}

// Along the 90-degree line straight below the centre: the line, the blank ring for the numbers
// (between the number 90 and the ring's outer edge), and the line again outside the ring; the
// value plate across it, 30 units below the base line at its middle.
TEST_F(Scaled, LinesRingAndPlateStandAtTheScaledRadiiOnePixelWide)
{
    HWND hwnd = Start(kCentreIni);
    ASSERT_NE(nullptr, hwnd);
    const CScreenShot shot(kCentre, m_pScale->nRadius + 2);
    for (double d : { 10.0, 50.0, 75.0, 104.0, 108.0 }) {
        const POINT p = Scaled96(kCentre, 0, d);
        // One pixel wide and sharp: the line's colour exactly, the background beside it.
        EXPECT_EQ(kScale, shot.At(p.x, p.y)) << "line at " << d;
        EXPECT_EQ(kKey, shot.At(p.x - 1, p.y)) << "left of the line at " << d;
        EXPECT_EQ(kKey, shot.At(p.x + 1, p.y)) << "right of the line at " << d;
    }
    for (double d : { 99.0, 100.0 }) {
        const POINT p = Scaled96(kCentre, 0, d);
        EXPECT_EQ(kKey, shot.At(p.x, p.y)) << "ring at " << d;
    }
    // The plate is the run of its colour (and the value's) down a column beside the centre.
    const int x = Scaled96(kCentre, 12, 0).x;
    int nTop = -1, nBottom = -1;
    for (int y = Scaled96(kCentre, 0, 10).y; y <= Scaled96(kCentre, 0, 60).y; y++) {
        const COLORREF cr = shot.At(x, y);
        if (cr != kLabel && cr != kValue)
            continue;
        if (nTop < 0)
            nTop = y;
        nBottom = y;
    }
    ASSERT_GE(nTop, 0) << "no plate";
    EXPECT_NEAR(kCentre.y + 30 * m_dScale, (nTop + nBottom) / 2.0, 2.0);
    const double dHeight = (nBottom - nTop + 1) / m_dScale;
    EXPECT_GE(dHeight, 16.0);
    EXPECT_LE(dHeight, 23.0);
    CloseWithEsc();
}

// The hook posts physical positions; the gauge reads them as they are, wherever the cursor is.
static void ExpectReadingsAt(CGaugeProcess& gauge, std::initializer_list<POINT> points)
{
    for (const POINT& pt : points) {
        const double dExpected = ScreenDegrees(pt.x - kCentre.x, pt.y - kCentre.y);
        // Settled first: over the gauge's own window Wine can echo the pointer back a step.
        MouseMoveTo(pt.x, pt.y);
        std::wstring strCopied;
        const bool bRead = WaitUntil([&] {
            strCopied = CopiedValue(gauge);
            return std::fabs(std::wcstod(strCopied.c_str(), nullptr) - dExpected) <= 0.05 + 1e-9;
        }, 3000);
        EXPECT_TRUE(bRead) << pt.x << "," << pt.y << ": expected " << dExpected << ", copied "
                           << std::string(strCopied.begin(), strCopied.end());
    }
}

TEST_F(Scaled, FarAwayCursorPositionsReadTheAngleTheScreenShows)
{
    HWND hwnd = Start(kCentreIni);
    ASSERT_NE(nullptr, hwnd);
    const int r = m_pScale->nRadius;
    ExpectReadingsAt(*m_pGauge, {
        { 1279, 512 },             // straight right, far beyond the window
        { 640 + r + 3, 512 },      // just beyond its edge
        { 640 + r - 3, 512 + 4 },  // just inside it
        { 640 + r + 4, 500 },
        { 0, 512 }, { 640, 0 }, { 129, 1 }, { 1240, 962 }, { 40, 962 }, { 1279, 0 },
    });
    CloseWithEsc();
}

TEST_F(Scaled, CursorPositionsOverTheTrayBarReadTheAngle)
{
    if (HookBlindToDesktop())
        GTEST_SKIP() << "under Wine a 32-bit hook hears of no moves over the tray bar, a 64-bit window";
    HWND hwnd = Start(kCentreIni);
    ASSERT_NE(nullptr, hwnd);
    ExpectReadingsAt(*m_pGauge, { { 640, 1023 }, { 1151, 1023 }, { 5, 1020 } });
    CloseWithEsc();
}

TEST_F(Scaled, ArrowKeysMoveOnePhysicalPixel)
{
    HWND hwnd = Start(kCentreIni);
    ASSERT_NE(nullptr, hwnd);
    ASSERT_TRUE(ClickToFocus(hwnd, Scaled96(kCentre, 40, 60)));
    const RECT rcStart = WindowRect(hwnd);
    auto movedBy = [&](int dx, int dy) {
        return WaitUntil([&] {
            const RECT rc = WindowRect(hwnd);
            return rc.left == rcStart.left + dx && rc.top == rcStart.top + dy;
        });
    };
    TapKey(VK_RIGHT);
    ASSERT_TRUE(movedBy(1, 0));
    TapKey(VK_DOWN);
    ASSERT_TRUE(movedBy(1, 1));
    CloseWithEsc();
    EXPECT_EQ("641", Ini("GENTEN_PT_X"));
    EXPECT_EQ("513", Ini("GENTEN_PT_Y"));
}

// The radius follows the cursor's physical distance turned back into 96-DPI units.
TEST_F(Scaled, ResizeDragSetsTheRadiusInUnscaledUnits)
{
    HWND hwnd = Start("GENTEN_PT_X=500\r\nGENTEN_PT_Y=400\r\n");
    ASSERT_NE(nullptr, hwnd);
    const POINT ptCentre = { 500, 400 };
    // The square mark's middle: 97 units along the 180-degree line, 9 toward the scale.
    const POINT ptHandle = Scaled96(ptCentre, -97, 9);
    const POINT ptTo = Scaled96(ptCentre, -140, 12);
    ASSERT_TRUE(DragWith(hwnd, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, ptHandle, ptTo));

    auto units = [&](POINT pt) { return std::hypot(pt.x - ptCentre.x, pt.y - ptCentre.y) / m_dScale; };
    const int nRadius = (int)std::floor(units(ptTo) + 110 - units(ptHandle) + 0.5);
    EXPECT_NEAR(153, nRadius, 1);
    const int r = MulDiv(nRadius, m_pScale->nDpi, 96);
    const RECT rc = WindowRect(hwnd);
    EXPECT_EQ(ptCentre.x - r, rc.left);
    EXPECT_EQ(ptCentre.y - r, rc.top);
    EXPECT_EQ(2 * r + 1, rc.right - rc.left);
    CloseWithEsc();
    EXPECT_EQ(std::to_string(nRadius), Ini("TESSMAR_RADIUS"));
    EXPECT_EQ("0", Ini("REVERSE_F"));
}

// Without a file the centre stands 128 units from the screen's corner, scaled like the gauge,
// so that the whole window is on the screen as at 96 DPI; the file then keeps that centre.
TEST_F(Scaled, AFirstStartPutsTheWholeWindowOnTheScreen)
{
    HWND hwnd = Start(std::string());
    ASSERT_NE(nullptr, hwnd);
    const RECT rc = WindowRect(hwnd);
    const int nCentre = MulDiv(128, m_pScale->nDpi, 96);
    EXPECT_EQ(nCentre - m_pScale->nRadius, rc.left);
    EXPECT_EQ(nCentre - m_pScale->nRadius, rc.top);
    EXPECT_GE(rc.left, 0);
    EXPECT_GE(rc.top, 0);
    EXPECT_LE(rc.right, 1280);
    EXPECT_LE(rc.bottom, 1024);
    CloseWithEsc();
    EXPECT_EQ(std::to_string(nCentre), Ini("GENTEN_PT_X"));
    EXPECT_EQ(std::to_string(nCentre), Ini("GENTEN_PT_Y"));
}

TEST_F(Scaled, StartsInsideTheScreenByTheScaledInsetAndWithTheCappedRadius)
{
    HWND hwnd = Start("GENTEN_PT_X=-500\r\nGENTEN_PT_Y=5000\r\nTEMAE=1\r\n");
    ASSERT_NE(nullptr, hwnd);
    const RECT rc = WindowRect(hwnd);
    const int r = m_pScale->nRadius;
    EXPECT_EQ(m_pScale->nInset - r, rc.left);
    EXPECT_EQ(1024 - m_pScale->nInset - r, rc.top);
    CloseWithEsc();

    hwnd = Start("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\nSHAPE_KIND=360\r\nTESSMAR_RADIUS=2000\r\n");
    ASSERT_NE(nullptr, hwnd);
    const RECT rcCapped = WindowRect(hwnd);
    const int rCapped = MulDiv(m_pScale->nCappedRadius, m_pScale->nDpi, 96);
    EXPECT_EQ(2 * rCapped + 1, rcCapped.right - rcCapped.left);
    EXPECT_LE(rcCapped.right - rcCapped.left, 1025);
    CloseWithEsc();
    EXPECT_EQ(std::to_string(m_pScale->nCappedRadius), Ini("TESSMAR_RADIUS"));
}

// The dialog grows with its template's font; the pictures the program makes for it grow alike:
// each colour swatch shows as a square of its colour, 16 pixels at 96 DPI.
TEST_F(Scaled, SettingsDialogSwatchesHaveTheScaledSize)
{
    HWND hwnd = Start(kCentreIni);
    ASSERT_NE(nullptr, hwnd);
    PostMessageW(hwnd, WM_COMMAND, ID_SETTINGS, 0);
    HWND hDlg = NULL;
    ASSERT_TRUE(WaitUntil([&hDlg] {
        hDlg = FindWindowW(L"#32770", L"設定 - Tessmar");
        return hDlg != NULL && IsWindowVisible(hDlg);
    }));
    // Background, scale and value swatches, in the default colours.
    const struct { int nId; COLORREF cr; } swatches[] = { { IDC_SWATCH_BACKGROUND, kKey }, { IDC_SWATCH_SCALE, kScale }, { IDC_SWATCH_VALUE, kValue } };
    for (const auto& swatch : swatches) {
        RECT rc = {};
        GetWindowRect(GetDlgItem(hDlg, swatch.nId), &rc);
        const int nReach = std::max(rc.right - rc.left, rc.bottom - rc.top) / 2 + 1;
        int nPixels = 0;
        WaitUntil([&] {
            const CScreenShot shot({ (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 }, nReach);
            nPixels = 0;
            for (int y = rc.top; y < rc.bottom; y++)
                for (int x = rc.left; x < rc.right; x++)
                    nPixels += shot.At(x, y) == swatch.cr;
            return nPixels == m_pScale->nSwatch * m_pScale->nSwatch;
        }, 2000);
        EXPECT_EQ(m_pScale->nSwatch * m_pScale->nSwatch, nPixels) << "swatch " << swatch.nId;
    }
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([hDlg] { return !IsWindow(hDlg); }));
    CloseWithEsc();
}

// The tray shows the icon drawn at its own small icon size, not the 16-pixel one enlarged.
TEST_F(Scaled, TrayShowsTheIconDrawnAtTheSmallIconSize)
{
    ASSERT_EQ(m_pScale->nSmallIcon, GetSystemMetrics(SM_CXSMICON));
    HWND hwnd = Start(kCentreIni);
    ASSERT_NE(nullptr, hwnd);
    const IconPicture pic = GeneratedIcon(TrayIconFile(false, 0), m_pScale->nSmallIcon);
    ASSERT_EQ(m_pScale->nSmallIcon, pic.cx);
    EXPECT_TRUE(WaitUntil([&pic] { return FindInTray(pic); }));
    CloseWithEsc();
}
