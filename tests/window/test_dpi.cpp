// WM_DPICHANGED sent to the real window, and the hit tests, drags and keys at the DPI it sets:
// read back from the window's place and region, the frame's pixels and the gauge object.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <functional>
#include <string>

#include "gauge/Dpi.h"
#include "gauge/View.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"
#include "interact/Drag.h"
#include "interact/HitTest.h"
#include "interact/Keys.h"
#include "tests/interact/InteractFixture.h"
#include "window/Shape.h"
#include "tests/support/Pixels.h"

namespace {

const double kPi = 3.141592653589793;

// R 110 at each DPI, worked out by hand (scaled and rounded half away from zero).
const struct {
    int nDpi;
    int nRadius;
} kDpis[] = { { 120, 138 }, { 144, 165 }, { 168, 193 }, { 192, 220 } };

typedef int(WINAPI* PFN_GetSystemMetricsForDpi)(int nIndex, UINT uDpi);

// What the platform gives a cursor at that DPI.
int CursorSizeAt(int nDpi)
{
    auto pfn = reinterpret_cast<PFN_GetSystemMetricsForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return pfn != nullptr ? pfn(SM_CXCURSOR, (UINT)nDpi) : MulDiv(32, nDpi, 96);
}

int CursorWidth(HCURSOR hcur)
{
    ICONINFO ii = {};
    if (!GetIconInfo(hcur, &ii))
        return 0;
    BITMAP bm = {};
    GetObjectW(ii.hbmMask, sizeof(bm), &bm);
    DeleteObject(ii.hbmMask);
    if (ii.hbmColor)
        DeleteObject(ii.hbmColor);
    return bm.bmWidth;
}

class Dpi : public InteractTest {
protected:
    // As the system sends it: the new DPI and a rectangle whose top-left corner is the place.
    void SendDpiChanged(int nDpi, POINT ptTopLeft)
    {
        RECT rc = { ptTopLeft.x, ptTopLeft.y, ptTopLeft.x + 500, ptTopLeft.y + 500 };
        SendMessageW(m_hwnd, WM_DPICHANGED, MAKEWPARAM(nDpi, nDpi), reinterpret_cast<LPARAM>(&rc));
        PumpMessages();
        m_dScale = nDpi / 96.0;
    }
    RECT WindowRect() const
    {
        RECT rc = {};
        GetWindowRect(m_hwnd, &rc);
        return rc;
    }
    // A centre-relative point of the 96-DPI drawing, in client pixels of the scaled one.
    POINT At96(double dx, double dy) const
    {
        return Client((int)std::lround(dx * m_dScale), (int)std::lround(dy * m_dScale));
    }
    bool RegionHolds(POINT ptClient) const
    {
        HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
        const bool bIn = GetWindowRgn(m_hwnd, hrgn) != ERROR && PtInRegion(hrgn, ptClient.x, ptClient.y);
        DeleteObject(hrgn);
        return bIn;
    }

    double m_dScale = 1.0;
};

} // namespace

TEST_F(Dpi, TheWindowMovesToTheSuggestedPlaceAndIsDrawnAtTheNewDpi)
{
    // Each message brings another DPI than the one before.
    for (POINT ptTopLeft : { POINT{ 300, 200 }, POINT{ -700, -350 } }) {
        for (const auto& row : kDpis) {
            SendDpiChanged(row.nDpi, ptTopLeft);
            const std::string strCase = std::to_string(row.nDpi) + " DPI at " + std::to_string(ptTopLeft.x);
            const int r = row.nRadius;
            const RECT rc = WindowRect();
            EXPECT_EQ(ptTopLeft.x, rc.left) << strCase;
            EXPECT_EQ(ptTopLeft.y, rc.top) << strCase;
            EXPECT_EQ(2 * r + 1, rc.right - rc.left) << strCase;
            EXPECT_EQ(2 * r + 1, rc.bottom - rc.top) << strCase;
            const POINT ptCentre = CentreOnScreen();
            EXPECT_EQ(ptTopLeft.x + r, ptCentre.x) << strCase;
            EXPECT_EQ(ptTopLeft.y + r, ptCentre.y) << strCase;
            EXPECT_EQ(110, g_view.m_nRadius) << "the radius keeps its units: " << strCase;

            EXPECT_TRUE(RegionHolds(At96(0, 109))) << strCase;
            EXPECT_FALSE(RegionHolds(At96(0, 112))) << strCase;
            EXPECT_FALSE(RegionHolds(At96(0, -5))) << strCase;
            const PixelImage frame = ReadBitmap(g_view.m_hbmFrame);
            ASSERT_EQ(2 * r + 1, frame.cx) << strCase;
            for (double d : { 50.0, 106.0 }) {
                const POINT pt = At96(0, d);
                EXPECT_EQ(g_view.m_crScale, frame.At(pt.x, pt.y)) << "the 90-degree line at " << d << ", " << strCase;
                EXPECT_EQ(g_view.m_crKey, frame.At(pt.x + 1, pt.y)) << "one pixel wide at " << d << ", " << strCase;
            }
            const POINT ptRing = At96(0, 99);
            EXPECT_EQ(g_view.m_crKey, frame.At(ptRing.x, ptRing.y)) << "the number ring, " << strCase;

            // Cursor positions, negative ones included, read as the screen shows them.
            SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos({ ptCentre.x - 300, ptCentre.y + 300 }));
            EXPECT_DOUBLE_EQ(135.0, g_view.m_dMeasured) << strCase;
            SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos({ ptCentre.x + 900, ptCentre.y }));
            EXPECT_DOUBLE_EQ(0.0, g_view.m_dMeasured) << strCase;
        }
    }
}

TEST_F(Dpi, HandlesAreHitAtTheirScaledPlacesAndCursorsHaveTheDpisSize)
{
    for (const auto& row : kDpis) {
        SendDpiChanged(row.nDpi, { 300, 200 });
        const std::string strCase = std::to_string(row.nDpi) + " DPI";
        // The circle mark: 96 units along the base line, 9 to the scale's side, 8 in radius;
        // the square mark: 90 to 104 along the far end of the base line, 2 to 16 to the side.
        EXPECT_EQ(kDragRotate, PressDragMode(At96(96, 9), false)) << strCase;
        EXPECT_EQ(kDragRotate, PressDragMode(At96(92, 6), false)) << strCase;
        EXPECT_EQ(kDragMove, PressDragMode(At96(96, 20), false)) << strCase;
        EXPECT_EQ(kDragResize, PressDragMode(At96(-97, 9), false)) << strCase;
        EXPECT_EQ(kDragResize, PressDragMode(At96(-92, 14), false)) << strCase;
        EXPECT_EQ(kDragMove, PressDragMode(At96(-97, 20), false)) << strCase;
        EXPECT_EQ(kDragMove, PressDragMode(At96(-86, 9), false)) << strCase;

        const int nCursor = CursorSizeAt(row.nDpi);
        EXPECT_EQ(nCursor, CursorWidth(g_view.m_hcurTurn)) << strCase;
        EXPECT_EQ(nCursor, CursorWidth(g_view.m_hcurTurnPressed)) << strCase;
        for (HCURSOR hcur : g_view.m_hcurSize)
            EXPECT_EQ(nCursor, CursorWidth(hcur)) << strCase;
    }
}

// Only a real rectangle and a DPI the platform gives (100 % to 500 %) are taken.
TEST_F(Dpi, AMessageWithoutARectangleOrWithADpiNeverGivenChangesNothing)
{
    RECT rcReal = { 300, 200, 800, 700 };
    RECT rcEmpty = { 300, 200, 300, 200 };
    const struct {
        int nDpi;
        RECT* prc;
        int nDpiAfter;
    } rows[] = {
        { 144, nullptr, 96 }, { 144, &rcEmpty, 96 }, { 65535, &rcReal, 96 }, { 0, &rcReal, 96 },
        { 95, &rcReal, 96 },  { 481, &rcReal, 96 },  { 480, &rcReal, 480 },  { 96, &rcReal, 96 },
    };
    for (const auto& row : rows) {
        Reshape(180, 0);
        const RECT rcBefore = WindowRect();
        SendMessageW(m_hwnd, WM_DPICHANGED, MAKEWPARAM(row.nDpi, row.nDpi), reinterpret_cast<LPARAM>(row.prc));
        PumpMessages();
        const std::string strCase = std::to_string(row.nDpi) + (row.prc == nullptr ? " without a rectangle" : "");
        EXPECT_EQ(row.nDpiAfter, g_view.m_nDpi) << strCase;
        EXPECT_EQ(110, g_view.m_nRadius) << strCase;
        const RECT rcAfter = WindowRect();
        if (row.nDpiAfter == 96)
            EXPECT_TRUE(EqualRect(&rcBefore, &rcAfter)) << strCase;
        else
            EXPECT_EQ(2 * 550 + 1, rcAfter.right - rcAfter.left) << strCase;
        SendDpiChanged(96, { rcBefore.left, rcBefore.top });
    }
}

// The file keeps the user's radius and centre when the run could only show others: a radius the
// oversized frame's retry halved, a centre off every monitor. What the user sets afterwards is
// the user's again.
TEST_F(Dpi, AHalvedRadiusOrACentreOffEveryMonitorIsNotSaved)
{
    auto halve = [this] {
        // A frame 60,001 pixels square cannot be made; the retry halves until one can.
        g_view.m_nRadius = 30000;
        RebuildFrame(m_hwnd);
        ASSERT_LT(g_view.m_nRadius, 30000);
    };
    auto sendOff = [this] { SendDpiChanged(120, { -30000, -30000 }); };
    const struct {
        const char* pszCase;
        std::function<void()> change;
        int nRadius, nX, nY;   // saved; 0: what the gauge shows at close
    } rows[] = {
        // The retry keeps the centre on the screen, as the window stood before it.
        { "radius halved", halve, 130, 0, 0 },
        { "centre off every monitor", sendOff, 130, 640, 512 },
        { "resized after the halving", [&] {
              halve();
              Reshape(180, 0, false, 0, 120);
              BeginDrag(SizeHandle(), m_hwnd, false);
              DragTo(Client(0, 150), m_hwnd, FALSE);
              EndDrag(m_hwnd);
          }, 0, 640, 512 },
        { "back on the screen", [&] { sendOff(); SendDpiChanged(96, { 100, 100 }); }, 130, 230, 230 },
    };
    auto saved = [](const wchar_t* pszKey) {
        return (int)GetPrivateProfileIntW(L"Tessmar", pszKey, -1, OwnIniPath().c_str());
    };
    for (const auto& row : rows) {
        CloseGauge();
        ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\nTESSMAR_RADIUS=130\r\n"));
        row.change();
        const int nRadius = g_view.m_nRadius;
        const POINT ptCentre = CentreOnScreen();
        CloseGauge();
        EXPECT_EQ(row.nRadius != 0 ? row.nRadius : nRadius, saved(L"TESSMAR_RADIUS")) << row.pszCase;
        EXPECT_EQ(row.nX != 0 ? row.nX : ptCentre.x, saved(L"GENTEN_PT_X")) << row.pszCase;
        EXPECT_EQ(row.nY != 0 ? row.nY : ptCentre.y, saved(L"GENTEN_PT_Y")) << row.pszCase;
    }
}

TEST_F(Dpi, BackAtTheFirstDpiEveryPixelIsAsBefore)
{
    const RECT rcBefore = WindowRect();
    const PixelImage frameBefore = ReadBitmap(g_view.m_hbmFrame);
    HRGN hrgnBefore = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(m_hwnd, hrgnBefore);
    const HCURSOR hcurTurn = g_view.m_hcurTurn;

    SendDpiChanged(144, { 300, 200 });
    SendDpiChanged(96, { rcBefore.left, rcBefore.top });
    const RECT rcAfter = WindowRect();
    EXPECT_TRUE(EqualRect(&rcBefore, &rcAfter));
    HRGN hrgnAfter = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(m_hwnd, hrgnAfter);
    EXPECT_TRUE(EqualRgn(hrgnBefore, hrgnAfter));
    DeleteObject(hrgnBefore);
    DeleteObject(hrgnAfter);
    const PixelImage frameAfter = ReadBitmap(g_view.m_hbmFrame);
    ASSERT_EQ(frameBefore.cx, frameAfter.cx);
    ASSERT_EQ(frameBefore.cy, frameAfter.cy);
    EXPECT_TRUE(frameBefore.bits == frameAfter.bits);
    // The system's own size again: the module's shared cursors, as at the start.
    EXPECT_EQ(hcurTurn, g_view.m_hcurTurn);
}

TEST_F(Dpi, ResizeTurnAndKeysAgreeWithTheScaledPicture)
{
    SendDpiChanged(144, { 300, 200 });
    const POINT ptCentre = CentreOnScreen();
    auto units = [this](POINT ptClient) {
        const POINT& o = g_view.m_ptOriginClient;
        return std::hypot((double)(ptClient.x - o.x), (double)(ptClient.y - o.y)) / m_dScale;
    };

    // Resizing: the physical distance turned back into units, the centre kept.
    const POINT ptGrab = At96(-97, 9);
    BeginDrag(ptGrab, m_hwnd, false);
    ASSERT_EQ(kDragResize, g_view.m_nDragMode);
    EXPECT_EQ(110, g_view.m_nRadius) << "no jump at the press";
    const POINT ptTo = Client(-225, 15);
    const int nExpected = (int)std::floor(units(ptTo) + 110 - units(ptGrab) + 0.5);
    DragTo(ptTo, m_hwnd, FALSE);
    EndDrag(m_hwnd);
    EXPECT_EQ(nExpected, g_view.m_nRadius);
    // 110 + (150.3 - 97.8) units: the grab 145.5 pixels out, the cursor 225.5.
    EXPECT_NEAR(163, g_view.m_nRadius, 1);
    const int r = MulDiv(nExpected, 144, 96);
    EXPECT_EQ(2 * r + 1, WindowRect().right - WindowRect().left);
    EXPECT_EQ(ptCentre.x, CentreOnScreen().x);
    EXPECT_EQ(ptCentre.y, CentreOnScreen().y);

    // Turning with the grabbed point under the cursor, snapped to 5 degrees.
    const POINT ptHandle = TurnHandle();
    const double dGrab = std::atan2((double)(ptHandle.y - g_view.m_ptOriginClient.y),
                                    (double)(ptHandle.x - g_view.m_ptOriginClient.x)) * 180 / kPi;
    BeginDrag(ptHandle, m_hwnd, false);
    ASSERT_EQ(kDragRotate, g_view.m_nDragMode);
    DragTo(Client(0, 150), m_hwnd, FALSE);
    EXPECT_NEAR(90.0 - dGrab, g_view.m_dBaseAngle, 1e-9);
    DragTo(Client(0, 150), m_hwnd, TRUE);
    EndDrag(m_hwnd);
    EXPECT_DOUBLE_EQ(85.0, g_view.m_dBaseAngle);
    EXPECT_EQ(ptCentre.x, CentreOnScreen().x);
    EXPECT_EQ(ptCentre.y, CentreOnScreen().y);

    // An arrow moves the window by one physical pixel; a keyboard turn keeps the centre there.
    const RECT rc = WindowRect();
    MoveByKeys(m_hwnd, 1, 0);
    EXPECT_EQ(rc.left + 1, WindowRect().left);
    RotateByKeys(m_hwnd, 1);
    EXPECT_EQ(ptCentre.x + 1, CentreOnScreen().x);
    EXPECT_EQ(ptCentre.y, CentreOnScreen().y);
}

// A move drag that takes the gauge onto a monitor of another DPI keeps the grabbed point of the
// gauge under the cursor.
TEST_F(Dpi, AMoveDragGoesOnAtTheNewDpiWithTheSamePointUnderTheCursor)
{
    const POINT ptGrab = Client(40, 60);
    PlaceCursor(Screen(ptGrab));
    BeginDrag(ptGrab, m_hwnd, false);
    ASSERT_EQ(kDragMove, g_view.m_nDragMode);
    SendDpiChanged(144, { 300, 200 });
    const POINT ptCursor = { 700, 600 };
    PlaceCursor(ptCursor);
    DragTo(Client(0, 0), m_hwnd, FALSE);
    EndDrag(m_hwnd);
    // 40 and 60 units from the centre are 60 and 90 pixels at 144 DPI.
    const POINT ptCentre = CentreOnScreen();
    EXPECT_EQ(ptCursor.x - 60, ptCentre.x);
    EXPECT_EQ(ptCursor.y - 90, ptCentre.y);
}

// A resize drag takes the cursor's physical distance from the centre back into the units the
// radius is kept in, before it rounds.
TEST(DpiScale, ResizeDistancesAreTurnedBackBeforeTheyRound)
{
    const struct { int nDpi; double dPixels; double dAnchor; int nShape; int nRadius; } rows[] = {
        { 96, 160, 0, 180, 160 }, { 144, 240, 0, 180, 160 }, { 144, 240, -4.5, 180, 156 },
        { 120, 137, 0, 180, 110 },   // 109.6
        { 120, 136, 0, 180, 109 },   // 108.8
        { 168, 192.5, 0, 180, 110 }, { 192, 219, 0.25, 360, 110 },
        { 192, 60, 0, 180, 50 },     // 30, raised to the half circle's minimum
        { 192, 60, 0, 90, 68 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.nRadius, ResizeRadius(ToUnits(row.dPixels, row.nDpi), row.dAnchor, row.nShape))
            << row.dPixels << " px at " << row.nDpi;
}
