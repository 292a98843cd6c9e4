// The loupe of the real program, read back from the screen: a window of this process covers the
// screen with a pattern in which every pixel has a colour of its own, so that each pixel the
// loupe shows tells which screen pixel it magnifies. ctest runs this at 96 DPI and at 144.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/TopDownBitmap.h"
#include "probes/PictureWindow.h"
#include "res/resource.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/Input.h"
#include "tests/support/OwnedWindow.h"

namespace {

// What the loupe draws over the picture: the crosshair's core and halo, the direction in the
// gauge's value colour, and the blank where it shows no screen pixel.
const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kValue = 0x000080, kBlank = RGB(64, 64, 64);

// Distinct for every pixel of the screen, and never one of the loupe's own colours.
COLORREF PatternAt(int x, int y)
{
    return RGB(x & 0xFF, y & 0xFF, 0x90 + (x >> 8) + 8 * (y >> 8));
}

// The pattern over the whole screen, in a window whose thread keeps answering its paints while
// the loupe moves over it. Not topmost, so the gauge stays above it.
CPictureWindow* ShowPattern()
{
    LinePicture pic = FlatPicture(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 0);
    for (int y = 0; y < pic.nHeight; y++)
        for (int x = 0; x < pic.nWidth; x++) {
            const COLORREF cr = PatternAt(x, y);
            pic.pixels[(size_t)y * pic.nWidth + x] = (GetRValue(cr) << 16) | (GetGValue(cr) << 8) | GetBValue(cr);
        }
    CPictureWindow* pWindow = new CPictureWindow();
    pWindow->Show(pic);
    return pWindow;
}

// The loupe window of a gauge, shown or not; NULL while it has none.
HWND LoupeOf(HWND hwndGauge)
{
    return OwnedWindow(hwndGauge, L"TessmarLoupe", false);
}

bool LoupeShown(HWND hwndGauge)
{
    HWND hwnd = LoupeOf(hwndGauge);
    return hwnd != NULL && IsWindowVisible(hwnd);
}

struct ScreenShot {
    RECT rc;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[(size_t)y * (rc.right - rc.left) + x]; }
};

ScreenShot Shoot(const RECT& rc)
{
    ScreenShot shot = { rc, {} };
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    const BITMAPINFO bmi = TopDown32(cx, cy);
    void* pvBits = NULL;
    HBITMAP hbm = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, cx, cy, hdcScreen, rc.left, rc.top, SRCCOPY);
    GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(pvBits);
    for (int i = 0; i < cx * cy; i++)
        shot.pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
    ReleaseDC(NULL, hdcScreen);
    return shot;
}

LONG FloorDiv(LONG n, LONG d)
{
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// The first pixel that shows neither the screen pixel its cell stands for, nor the crosshair or
// the direction drawn over it, nor (where bBlankAllowed) the blank; empty when there is none.
// nPicture counts the pixels that show the screen.
std::string WrongPixel(const ScreenShot& shot, POINT pt, int nZoom, const RECT& rcCell, bool bBlankAllowed, int& nPicture)
{
    const int nSide = shot.rc.right - shot.rc.left;
    for (int y = 0; y < nSide; y++)
        for (int x = 0; x < nSide; x++) {
            const COLORREF cr = shot.At(x, y);
            const COLORREF crWanted = PatternAt(pt.x + FloorDiv(x - rcCell.left, nZoom), pt.y + FloorDiv(y - rcCell.top, nZoom));
            if (cr == crWanted) {
                nPicture++;
            } else if (cr != kBlack && cr != kWhite && cr != kValue && !(bBlankAllowed && cr == kBlank)) {
                std::ostringstream out;
                out << "pixel " << x << "," << y << " is " << std::hex << cr << ", not " << crWanted;
                return out.str();
            }
        }
    return std::string();
}

// The crosshair's core through the middle of the cell, on all four sides; empty when it is
// there, else the first pixel that is not.
std::string CrosshairFault(const ScreenShot& shot, const RECT& rcCell, int nZoom)
{
    const int nSide = shot.rc.right - shot.rc.left;
    const int xMid = rcCell.left + nZoom / 2, yMid = rcCell.top + nZoom / 2;
    for (int i = 1; i < rcCell.left - nZoom - 1; i++) {
        const POINT on[] = { { i, yMid }, { nSide - 1 - i, yMid }, { xMid, i }, { xMid, nSide - 1 - i } };
        for (const POINT& p : on)
            if (shot.At(p.x, p.y) != kBlack) {
                std::ostringstream out;
                out << "no crosshair at " << p.x << "," << p.y;
                return out.str();
            }
    }
    return std::string();
}

bool HasCrosshair(const ScreenShot& shot, const RECT& rcCell, int nZoom)
{
    return CrosshairFault(shot, rcCell, nZoom).empty();
}

// What the loupe at rc shows, judged against the pattern around the cursor pt: empty when it
// is right, else the first fault found. The cursor's pixel is found by its colour: it must fill
// one square cell of nZoom pixels near the middle, and every other pixel must then show the
// screen pixel its cell stands for, or the crosshair and direction drawn over it.
std::string JudgeLoupe(const RECT& rc, POINT pt, int nZoom, POINT ptGaugeCentre, RECT& rcCellFound)
{
    const ScreenShot shot = Shoot(rc);
    const int nSide = rc.right - rc.left;
    const COLORREF crCursor = PatternAt(pt.x, pt.y);
    RECT rcCell = { nSide, nSide, -1, -1 };
    for (int y = 0; y < nSide; y++)
        for (int x = 0; x < nSide; x++)
            if (shot.At(x, y) == crCursor) {
                rcCell.left = std::min(rcCell.left, (LONG)x);
                rcCell.top = std::min(rcCell.top, (LONG)y);
                rcCell.right = std::max(rcCell.right, (LONG)x + 1);
                rcCell.bottom = std::max(rcCell.bottom, (LONG)y + 1);
            }
    std::ostringstream out;
    if (rcCell.right - rcCell.left != nZoom || rcCell.bottom - rcCell.top != nZoom) {
        out << "the cursor's pixel fills " << rcCell.left << "," << rcCell.top << " - " << rcCell.right << ","
            << rcCell.bottom << ", not one cell of " << nZoom << " (the middle shows " << std::hex
            << shot.At(nSide / 2, nSide / 2) << ", the cursor's pixel is " << crCursor << ")";
        return out.str();
    }
    if (rcCell.left > nSide / 2 || rcCell.right <= nSide / 2 || rcCell.top > nSide / 2 || rcCell.bottom <= nSide / 2) {
        out << "the cursor's cell at " << rcCell.left << "," << rcCell.top << " is not in the middle";
        return out.str();
    }
    rcCellFound = rcCell;
    int nPicture = 0;
    const std::string strWrong = WrongPixel(shot, pt, nZoom, rcCell, false, nPicture);
    if (!strWrong.empty())
        return strWrong;
    if (nPicture < nSide * nSide * 8 / 10) {
        out << "only " << nPicture << " pixels of the picture show";
        return out.str();
    }
    const std::string strCross = CrosshairFault(shot, rcCell, nZoom);
    if (!strCross.empty())
        return strCross;
    const int xMid = rcCell.left + nZoom / 2, yMid = rcCell.top + nZoom / 2;
    // The measured direction, from the gauge's centre to the cursor, runs through the cell.
    const double dPhi = std::atan2((double)(pt.y - ptGaugeCentre.y), (double)(pt.x - ptGaugeCentre.x));
    for (double t : { -0.4, -0.25, 0.25, 0.4 }) {
        const int x = xMid + (int)std::lround(t * nSide * std::cos(dPhi));
        const int y = yMid + (int)std::lround(t * nSide * std::sin(dPhi));
        bool bFound = false;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                bFound = bFound || shot.At(x + dx, y + dy) == kValue;
        if (!bFound) {
            out << "no direction line near " << x << "," << y;
            return out.str();
        }
    }
    // Never over the pixels it shows.
    const RECT rcShown = { pt.x + FloorDiv(-rcCell.left, nZoom), pt.y + FloorDiv(-rcCell.top, nZoom),
                           pt.x + FloorDiv(nSide - 1 - rcCell.left, nZoom) + 1,
                           pt.y + FloorDiv(nSide - 1 - rcCell.top, nZoom) + 1 };
    RECT rcBoth;
    if (IntersectRect(&rcBoth, &rc, &rcShown)) {
        out << "the loupe covers the pixels it shows";
        return out.str();
    }
    return std::string();
}

RECT WindowRectOf(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

int ScreenDpi()
{
    HDC hdc = GetDC(NULL);
    const int nDpi = GetDeviceCaps(hdc, LOGPIXELSX);
    ReleaseDC(NULL, hdc);
    return nDpi;
}

// The runs at each DPI go side by side: each keeps its programs and their settings files in
// folders of its own.
std::wstring FolderName(const std::wstring& strName)
{
    return strName + L"-" + std::to_wstring(ScreenDpi());
}

class Loupe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Where the hook is blind to the desktop, the driver spreads a backdrop over it at its
        // first move: before the pattern, so that the pattern lies above it.
        SendCursorTo(1000, 100);
        s_pPattern = ShowPattern();
        s_pGauge = new CGaugeProcess(FolderName(L"loupe"));
        s_hwnd = s_pGauge->Open("GENTEN_PT_X=200\r\nGENTEN_PT_Y=200\r\nLOUPE_F=1\r\nLOUPE_ZOOM=8\r\n");
    }
    static void TearDownTestSuite()
    {
        delete s_pGauge;
        delete s_pPattern;
        s_pGauge = nullptr;
        s_pPattern = nullptr;
    }
    void SetUp() override { ASSERT_NE(nullptr, s_hwnd); }

    // The loupe's rectangle once it has followed the cursor to pt and shows the pattern right.
    // bJump: one move straight there, as a quick hand makes, without the driver's settling
    // move beside it (within one window, where the hook sees every move).
    RECT LoupeAt(POINT pt, bool bJump = false)
    {
        if (bJump) {
            ExpectFirstPictureTrue(pt);
            MouseMoveTo(pt.x, pt.y);
        } else {
            const POINT ptAt = SendCursorTo(pt.x, pt.y);
            EXPECT_EQ(pt.x, ptAt.x);
            EXPECT_EQ(pt.y, ptAt.y);
        }
        std::string strFault = "no loupe shown";
        RECT rc = {};
        WaitUntil([&] {
            HWND hwnd = LoupeOf(s_hwnd);
            if (hwnd == NULL || !IsWindowVisible(hwnd))
                return false;
            GetWindowRect(hwnd, &rc);
            strFault = JudgeLoupe(rc, pt, 8, { 200, 200 }, m_rcCell);
            return strFault.empty();
        });
        EXPECT_EQ("", strFault) << "cursor at " << pt.x << "," << pt.y;
        return rc;
    }

    // The first picture at the new place: where the loupe stood over what it now shows,
    // blank until the screen beneath is read again, and never the loupe's own earlier picture.
    // Under Wine the move into the loupe's window may not reach the hook (the move that leaves
    // a window never does): then the same point once more.
    void ExpectFirstPictureTrue(POINT pt)
    {
        HWND hwnd = LoupeOf(s_hwnd);
        const RECT rcBefore = WindowRectOf(hwnd);
        const ScreenShot before = Shoot(rcBefore);
        SendMouseMove(pt.x, pt.y);
        const DWORD dwStart = GetTickCount();
        bool bAgain = false;
        for (;;) {
            const RECT rc = WindowRectOf(hwnd);
            if (!EqualRect(&rc, &rcBefore)) {
                // The window may stand at its new place a moment before the screen shows it
                // there, or shows its new picture: until then the screen there shows the old
                // picture, at its old place (no crosshair where the new one has it) or moved.
                const ScreenShot shot = Shoot(rc);
                if (!HasCrosshair(shot, m_rcCell, 8) || shot.pixels == before.pixels)
                    continue;
                int nPicture = 0;
                EXPECT_EQ("", WrongPixel(shot, pt, 8, m_rcCell, true, nPicture));
                return;
            }
            const DWORD dwSpent = GetTickCount() - dwStart;
            if (dwSpent > 2000)
                break;
            if (dwSpent > 150 && !bAgain) {
                SetCursorPos(pt.x, pt.y);
                bAgain = true;
            }
        }
        ADD_FAILURE() << "the loupe did not move";
    }

    // Where the last settled picture showed the cursor's pixel.
    RECT m_rcCell = {};
    static CPictureWindow* s_pPattern;
    static CGaugeProcess* s_pGauge;
    static HWND s_hwnd;
};

CPictureWindow* Loupe::s_pPattern = nullptr;
CGaugeProcess* Loupe::s_pGauge = nullptr;
HWND Loupe::s_hwnd = NULL;

// Below and right of the cursor, even where it stood a moment ago, on the other side of it at the screen's right and bottom
// edges, 160 pixels square at 96 DPI and scaled with the display; the cursor's own pixel kept
// clear of the tray bar at the bottom.
TEST_F(Loupe, ShowsTheScreenAroundTheCursorBesideItAndGoesToTheOtherSideAtAnEdge)
{
    const int nSide = MulDiv(160, ScreenDpi(), 96);
    const LONG cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    const struct {
        const char* pszWhere;
        POINT pt;
        bool bLeft, bAbove;
        bool bJump;
    } rows[] = {
        { "middle", { 700, 500 }, false, false, false },
        // What it shows now lies where it stood: its own picture is not what it shows, and the
        // pixels it covered show once it has moved away, with no further move.
        { "onto where it stood", { 800, 600 }, false, false, true },
        { "right edge", { cx - 30, 500 }, true, false, false },
        { "bottom edge", { 700, cy - 60 }, false, true, false },
        { "bottom-right corner", { cx - 30, cy - 60 }, true, true, false },
        { "back in the middle", { 650, 450 }, false, false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhere);
        const RECT rc = LoupeAt(row.pt, row.bJump);
        EXPECT_EQ(nSide, rc.right - rc.left);
        EXPECT_EQ(nSide, rc.bottom - rc.top);
        EXPECT_EQ(row.bLeft, rc.right <= row.pt.x);
        EXPECT_EQ(!row.bLeft, rc.left > row.pt.x);
        EXPECT_EQ(row.bAbove, rc.bottom <= row.pt.y);
        EXPECT_EQ(!row.bAbove, rc.top > row.pt.y);
        EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= cx && rc.bottom <= cy) << "on the screen";
    }
}

// Hidden with the gauge and back with it; off from the menu, and on again where it was.
TEST_F(Loupe, HidesWithTheGaugeAndWhenTurnedOff)
{
    LoupeAt({ 640, 480 });
    PostMessageW(s_hwnd, WM_COMMAND, ID_HIDE, 0);
    EXPECT_TRUE(WaitUntil([] { return !LoupeShown(s_hwnd); })) << "hidden with the gauge";
    PostMessageW(s_hwnd, WM_COMMAND, ID_SHOW, 0);
    EXPECT_TRUE(WaitUntil([] { return LoupeShown(s_hwnd); })) << "back with the gauge";
    PostMessageW(s_hwnd, WM_COMMAND, ID_LOUPE, 0);
    EXPECT_TRUE(WaitUntil([] { return !LoupeShown(s_hwnd); })) << "turned off";
    SendCursorTo(660, 500);
    Sleep(100);
    EXPECT_FALSE(LoupeShown(s_hwnd)) << "stays off while the cursor moves";
    PostMessageW(s_hwnd, WM_COMMAND, ID_LOUPE, 0);
    LoupeAt({ 640, 480 });
}

// Of two copies with the loupe on, the one whose centre is nearer the cursor shows it; a copy
// with it off makes no loupe window at all, and a hidden copy leaves it to the other.
TEST(LoupeCopies, OnlyTheCopyNearestTheCursorShowsIt)
{
    CGaugeProcess a(FolderName(L"loupe-copies"), L"TessmarA");
    CGaugeProcess b(FolderName(L"loupe-copies"), L"TessmarB");
    HWND hwndA = a.Open("GENTEN_PT_X=300\r\nGENTEN_PT_Y=250\r\nLOUPE_F=1\r\n");
    HWND hwndB = b.Open("GENTEN_PT_X=900\r\nGENTEN_PT_Y=600\r\n");
    ASSERT_NE(nullptr, hwndA);
    ASSERT_NE(nullptr, hwndB);
    const POINT ptNearA = { 350, 600 }, ptNearB = { 800, 380 };
    // Only the one shows: both are judged once each has taken the position. Under Wine a
    // move now and then reaches no hook: the pixel beside, once more, where it stays undecided.
    auto ShownBy = [&](POINT pt, HWND hwndShows, HWND hwndNot) {
        for (int nTry = 0; nTry < 3; nTry++) {
            SendCursorTo(pt.x + nTry, pt.y);
            if (WaitUntil([&] { return LoupeShown(hwndShows) && !LoupeShown(hwndNot); }, 2000))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(ShownBy(ptNearB, hwndA, hwndB)) << "B has the loupe off";
    EXPECT_EQ(nullptr, LoupeOf(hwndB)) << "a copy with the loupe off makes no window for it";

    PostMessageW(hwndB, WM_COMMAND, ID_LOUPE, 0);
    EXPECT_TRUE(ShownBy(ptNearA, hwndA, hwndB));
    EXPECT_TRUE(ShownBy(ptNearB, hwndB, hwndA));
    PostMessageW(hwndB, WM_COMMAND, ID_HIDE, 0);
    EXPECT_TRUE(ShownBy({ ptNearB.x + 10, ptNearB.y }, hwndA, hwndB)) << "a hidden copy leaves it to the other";
    PostMessageW(hwndB, WM_COMMAND, ID_SHOW, 0);
    EXPECT_TRUE(ShownBy(ptNearB, hwndB, hwndA));
    for (CGaugeProcess* p : { &a, &b }) {
        PostMessageW(p->Window(), WM_CLOSE, 0, 0);
        EXPECT_EQ(0u, p->WaitExit());
    }
}

} // namespace
