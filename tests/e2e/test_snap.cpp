// Snapping to lines that another program's window shows: anti-aliased lines drawn from
// computed coverage (Wine's GDI+ does not anti-alias) and aliased GDI lines, read through the
// value the running program copies; noise, flat colour and the program's own windows never snap.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/e2e/Clipboard.h"
#include "tests/e2e/Directions.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/Input.h"
#include "tests/support/Pixels.h"
#include "probes/LinePicture.h"
#include "probes/PictureWindow.h"

namespace {

const double kPi = 3.141592653589793;
const POINT kCentre = { 640, 512 };
const DWORD kPaper = 0xF8F4EC;
const DWORD kInk = 0x183048;
// A half scale of the least radius, so that the cursor is outside it 60 px from the centre;
// two decimals, and snapping on.
const char kIni[] = "GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\nTESSMAR_RADIUS=50\r\nDECIMAL_DO=2\r\nSNAP_F=1\r\n";

// The value of a direction as the gauge copies it: base line to the right, degrees clockwise.
double Reading(const std::wstring& str)
{
    return str.empty() || !(iswdigit(str[0])) ? -1.0 : _wtof(str.c_str());
}

// The plain reading at pt, as the gauge formats it.
std::wstring PlainText(POINT pt)
{
    return DegreesText(ScreenDegrees(pt.x - kCentre.x, pt.y - kCentre.y), 2);
}

double AngleApart(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

std::string Narrow(const std::wstring& str)
{
    return std::string(str.begin(), str.end());
}

// One absolute move: every position here lies over the picture window, whose moves all reach
// the hook, and the callers wait for the reading the position gives.
void MoveOnce(POINT pt)
{
    const LONG cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (pt.x * 65536 + cx - 1) / cx;
    in.mi.dy = (pt.y * 65536 + cy - 1) / cy;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof(in));
}

class Snapping : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pPicture = new CPictureWindow;
        s_pGauge = new CGaugeProcess(L"snap");
        s_pGauge->Open(kIni);
    }
    static void TearDownTestSuite()
    {
        delete s_pGauge;
        delete s_pPicture;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_pPicture->Ok());
        ASSERT_NE(nullptr, s_pGauge->Window());
    }

    static LinePicture Paper() { return FlatPicture(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), kPaper); }

    // A ray from the centre, out past the cursor.
    static LinePicture Ray(bool bSmooth, double dDegrees, int nWidth, double dLength)
    {
        LinePicture pic = Paper();
        const double r = dDegrees * kPi / 180.0;
        if (bSmooth)
            DrawCoverageLine(pic, kCentre.x, kCentre.y, kCentre.x + dLength * std::cos(r),
                             kCentre.y + dLength * std::sin(r), nWidth, kInk);
        else
            DrawGdiLine(pic, kCentre, PixelAlong(kCentre.x, kCentre.y, dDegrees, dLength), nWidth, kInk);
        return pic;
    }

    // Moves to pt and waits until the gauge copies a value that satisfies the condition;
    // returns the last value copied.
    template <typename Condition>
    static std::wstring CopiedAt(POINT pt, Condition condition, DWORD msTimeout = 3000)
    {
        std::wstring str;
        // A position can be lost, or an earlier one handed back after it: the pixel beside
        // and the target again while the reading does not come.
        const DWORD dwStart = GetTickCount();
        do {
            MoveOnce({ pt.x - 1, pt.y });
            MoveOnce(pt);
            if (WaitUntil([&] { return condition(str = CopiedValue(*s_pGauge)); }, 250))
                break;
        } while (GetTickCount() - dwStart < msTimeout);
        return str;
    }

    struct Settled {
        std::wstring strRead;
        std::wstring strPlain;
    };
    // The reading where the cursor came to rest near pt, and the plain one there, once the
    // gauge has painted that position and looked for a line there: a paint the test asks for
    // runs the search that follows every paint before it returns. The reading is taken where
    // the cursor is (an echo can leave it a pixel short of pt); an echo that reached the gauge
    // after the position gets the position given again, while a snap stays.
    static Settled SettledAt(POINT pt)
    {
        Settled settled;
        for (int nTry = 0; nTry < 3; nTry++) {
            CopiedAt(pt, [&](const std::wstring& s) { return s == PlainText(pt); });
            POINT ptNow, ptAfter;
            GetCursorPos(&ptNow);
            settled.strPlain = PlainText(ptNow);
            WaitUntil([&] { return CopiedValue(*s_pGauge) == settled.strPlain; }, 1000);
            UpdateWindow(s_pGauge->Window());
            settled.strRead = CopiedValue(*s_pGauge);
            GetCursorPos(&ptAfter);
            if (settled.strRead == settled.strPlain && ptAfter.x == ptNow.x && ptAfter.y == ptNow.y)
                break;
        }
        return settled;
    }

    static CPictureWindow* s_pPicture;
    static CGaugeProcess* s_pGauge;
};

CPictureWindow* Snapping::s_pPicture = nullptr;
CGaugeProcess* Snapping::s_pGauge = nullptr;

const double kAngles[] = { 0.4,   9.0,   22.5,  37.0,  45.0,  58.0,  89.7,  90.0,  104.0, 135.0, 151.0, 178.0,
                           180.0, 193.0, 211.0, 225.0, 242.0, 268.0, 270.0, 284.0, 300.0, 315.0, 333.0, 359.5 };
const int kDistances[] = { 60, 130, 210, 300, 400 };

// Where a ray at that angle still fits on the screen with room past the cursor.
int DistanceFor(size_t i, double dDegrees)
{
    const double r = dDegrees * kPi / 180.0;
    const double dRoom = std::min(std::fabs(std::cos(r)) > 1e-9 ? (std::cos(r) > 0 ? 1279 - kCentre.x : kCentre.x) / std::fabs(std::cos(r)) : 1e9,
                                  std::fabs(std::sin(r)) > 1e-9 ? (std::sin(r) > 0 ? 1023 - kCentre.y : kCentre.y) / std::fabs(std::sin(r)) : 1e9);
    return std::min(kDistances[i % std::size(kDistances)], (int)dRoom - 130);
}

} // namespace

TEST_F(Snapping, LinesOfEveryWidthAtManyAnglesGiveTheirAngle)
{
    for (bool bSmooth : { true, false }) {
        const double dBound = bSmooth ? 0.1 : 0.5;
        for (size_t i = 0; i < std::size(kAngles); i++) {
            const double dAngle = kAngles[i];
            const int nWidth = 1 + (int)(i % 5);
            const int d = DistanceFor(i + (bSmooth ? 0 : 2), dAngle);
            s_pPicture->Show(Ray(bSmooth, dAngle, nWidth, d + 200.0));
            const POINT pt = PixelAlong(kCentre.x, kCentre.y, dAngle, d);
            const std::wstring str
                = CopiedAt(pt, [&](const std::wstring& s) { return AngleApart(Reading(s), dAngle) <= dBound; });
            EXPECT_LE(AngleApart(Reading(str), dAngle), dBound)
                << (bSmooth ? "anti-aliased" : "aliased") << " width " << nWidth << " at " << dAngle << ", cursor "
                << d << " px out: copied " << Narrow(str) << ", plain " << Narrow(PlainText(pt));
        }
    }
}

TEST_F(Snapping, SwitchedOffTheReadingIsThePlainOneAndOnAgainItSnaps)
{
    const double dAngle = 17.0;
    s_pPicture->Show(Ray(true, dAngle, 2, 400.0));
    const POINT pt = PixelAlong(kCentre.x, kCentre.y, dAngle + 0.8, 200);
    ASSERT_NE(PlainText(pt), L"17.00") << "the plain reading must differ from the line's";
    for (bool bOn : { false, true }) {
        SendMessageW(s_pGauge->Window(), WM_COMMAND, ID_SNAP, 0);
        if (bOn) {
            EXPECT_EQ("17.00", Narrow(CopiedAt(pt, [](const std::wstring& s) { return s == L"17.00"; })));
        } else {
            const Settled settled = SettledAt(pt);
            EXPECT_EQ(Narrow(settled.strPlain), Narrow(settled.strRead)) << "off";
        }
    }
}

TEST_F(Snapping, NoiseAndFlatColourNeverSnap)
{
    LinePicture noise = NoisePicture(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 11);
    for (const LinePicture& pic : { Paper(), noise }) {
        s_pPicture->Show(pic);
        int nSnapped = 0;
        for (int i = 0; i < 100; i++) {
            const POINT pt = PixelAlong(kCentre.x, kCentre.y, 3.7 * i + 0.3, 60 + (i * 37) % 340);
            const Settled settled = SettledAt(pt);
            if (settled.strRead != settled.strPlain) {
                nSnapped++;
                ADD_FAILURE() << "near " << pt.x << "," << pt.y << " copied " << Narrow(settled.strRead) << " for "
                              << Narrow(settled.strPlain);
            }
        }
        EXPECT_EQ(0, nSnapped) << (&pic == &noise ? "noise" : "flat colour");
    }
}

// Another copy's full circle over the cursor, with its arm lying on the line from this
// gauge's centre through the cursor: a line toward both centres, but in Tessmar's own window.
TEST_F(Snapping, NeverLooksInsideItsOwnWindows)
{
    s_pPicture->Show(Paper());
    const double dAngle = 30.0;
    const POINT ptOther = PixelAlong(kCentre.x, kCentre.y, dAngle, 320);
    CGaugeProcess other(L"snap-other");
    char szIni[200];
    std::snprintf(szIni, sizeof(szIni), "GENTEN_PT_X=%ld\r\nGENTEN_PT_Y=%ld\r\nSHAPE_KIND=360\r\nTESSMAR_RADIUS=150\r\n"
                  "ARM_F=1\r\nDECIMAL_DO=2\r\nSNAP_F=1\r\n", ptOther.x, ptOther.y);
    ASSERT_NE(nullptr, other.Open(szIni));
    const POINT pt = PixelAlong(kCentre.x, kCentre.y, dAngle, 220);
    const Settled settled = SettledAt(pt);
    EXPECT_EQ(Narrow(settled.strPlain), Narrow(settled.strRead));
    UpdateWindow(other.Window());
    const std::wstring strOther = CopiedValue(other);
    POINT ptNow;
    GetCursorPos(&ptNow);
    const double dFromOther
        = std::atan2((double)(ptNow.y - ptOther.y), (double)(ptNow.x - ptOther.x)) * 180.0 / kPi + 360.0;
    wchar_t szPlain[32];
    swprintf(szPlain, 32, L"%.2f", std::fmod(dFromOther, 360.0));
    EXPECT_EQ(Narrow(szPlain), Narrow(strOther)) << "the other copy over its own arm";
    EXPECT_EQ(0u, other.CloseWithEsc());
}

namespace {

// The longest straight run, along a row or a column, of pixels in the value colour within
// 110 pixels of pt on the screen: an underline runs along the whole value, a digit's stroke
// is far shorter.
int LongestValueRun(POINT pt)
{
    const int n = 110, cx = 2 * n + 1;
    const COLORREF crValue = 0x000080;
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, cx, cx);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, cx, cx, hdcScreen, pt.x - n, pt.y - n, SRCCOPY);
    ReleaseDC(NULL, hdcScreen);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    const PixelImage img = ReadBitmap(hbm);
    DeleteObject(hbm);
    int nLongest = 0;
    for (bool bRows : { true, false })
        for (int i = 0; i < cx; i++) {
            int nRun = 0;
            for (int j = 0; j < cx; j++) {
                nRun = img.At(bRows ? j : i, bRows ? i : j) == crValue ? nRun + 1 : 0;
                nLongest = std::max(nLongest, nRun);
            }
        }
    return nLongest;
}

const int kUnderlineRun = 16;

} // namespace

// A change of the base line or the centre that no move of the cursor goes with re-reads the
// resting cursor: the reading is the line's direction from the new base line, underlined.
TEST_F(Snapping, AKeyOrCommandUnderARestingCursorReadsTheLineFromTheNewBase)
{
    const double dAngle = 63.0;
    s_pPicture->Show(Ray(true, dAngle, 2, 400.0));
    // Beside the line on the side away from the pixel that an echo can hand back after it.
    const POINT pt = PixelAlong(kCentre.x, kCentre.y, dAngle - 0.8, 200);
    HWND hwnd = s_pGauge->Window();
    // The keys go to the gauge once a click on its frame, above or below the centre, focused it.
    POINT ptFocus = kCentre;
    ScreenToClient(hwnd, &ptFocus);
    ptFocus.y += RegionHolds(hwnd, ptFocus.x, ptFocus.y - 25) ? -25 : 25;
    ASSERT_TRUE(RegionHolds(hwnd, ptFocus.x, ptFocus.y));
    ClientToScreen(hwnd, &ptFocus);
    ASSERT_TRUE(ClickToFocus(hwnd, ptFocus));

    struct Case {
        const char* pszName;
        std::function<void()> change;
        std::function<void()> undo;
        double dExpected;
        // Wine shows no underline on a value turned by other than right angles, as the plate
        // turns it with the base line: there the reading alone is checked.
        bool bUpright;
    };
    auto command = [hwnd](UINT id) { return [hwnd, id] { SendMessageW(hwnd, WM_COMMAND, id, 0); }; };
    auto key = [hwnd](WORD vk) {
        return [hwnd, vk] {
            RECT rcBefore, rc;
            GetWindowRect(hwnd, &rcBefore);
            TapKey(vk);
            WaitUntil([&] { return GetWindowRect(hwnd, &rc) && !EqualRect(&rc, &rcBefore); }, 2000);
        };
    };
    // The gauge reads Ctrl when it handles the key: it is let go once the frame has turned.
    auto ctrlKey = [hwnd](WORD vk) {
        return [hwnd, vk] {
            HRGN hrgnBefore = CreateRectRgn(0, 0, 0, 0);
            GetWindowRgn(hwnd, hrgnBefore);
            KeyDown(VK_CONTROL);
            // The first key after the focus came can be lost: it is given again until it turns.
            for (int nTry = 0; nTry < 3; nTry++) {
                TapKey(vk);
                if (WaitUntil([&] {
                        HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
                        GetWindowRgn(hwnd, hrgn);
                        const bool bSame = EqualRgn(hrgn, hrgnBefore) != FALSE;
                        DeleteObject(hrgn);
                        return !bSame;
                    }, 1000))
                    break;
            }
            KeyUp(VK_CONTROL);
            DeleteObject(hrgnBefore);
        };
    };
    const Case cases[] = {
        { "Ctrl+Right", ctrlKey(VK_RIGHT), ctrlKey(VK_LEFT), dAngle - 1.0, false },
        { "Reverse", command(ID_REVERSE), command(ID_REVERSE), 360.0 - dAngle, true },
        { "base line up", command(ID_BASE_UP), command(ID_BASE_RIGHT), dAngle + 90.0, true },
        // The line, drawn from the old centre, runs a pixel beside the new one.
        { "Right", key(VK_RIGHT), key(VK_LEFT), dAngle, true },
    };
    for (const Case& c : cases) {
        const std::wstring strBefore = CopiedAt(pt, [&](const std::wstring& s) { return AngleApart(Reading(s), dAngle) <= 0.1; });
        ASSERT_LE(AngleApart(Reading(strBefore), dAngle), 0.1) << c.pszName << ": copied " << Narrow(strBefore);
        c.change();
        std::wstring str;
        WaitUntil([&] { return AngleApart(Reading(str = CopiedValue(*s_pGauge)), c.dExpected) <= 0.1; }, 2000);
        EXPECT_LE(AngleApart(Reading(str), c.dExpected), 0.1) << c.pszName << ": copied " << Narrow(str);
        int nRun = 0;
        if (c.bUpright) {
            WaitUntil([&] { return (nRun = LongestValueRun(kCentre)) >= kUnderlineRun; }, 1000);
            EXPECT_GE(nRun, kUnderlineRun) << c.pszName << ": the snapped value is underlined";
        }
        c.undo();
    }
}
