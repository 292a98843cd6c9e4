#include "tests/interact/InteractFixture.h"

#include <array>

#include "gauge/View.h"
#include "render/Handles.h"
#include "window/Shape.h"

void InteractTest::SetUp()
{
    ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n"));
}

void InteractTest::Reshape(int nShape, double dBase, bool bReverse, int nAway, int nRadius)
{
    CTessmarView& v = g_view;
    v.m_nShapeKind = nShape;
    v.m_dBaseAngle = dBase;
    v.m_bReverse = bReverse;
    v.m_nAway = nAway;
    v.m_nRadius = nRadius;
    v.m_ptOrigin = { 640, 512 };
    RebuildFrame(m_hwnd);
}

POINT InteractTest::Client(int dx, int dy) const
{
    return { g_view.m_ptOriginClient.x + dx, g_view.m_ptOriginClient.y + dy };
}

POINT InteractTest::TurnHandle() const
{
    const POINT c = TurnHandleCentre(g_view);
    return Client(c.x, c.y);
}

POINT InteractTest::SizeHandle() const
{
    const std::array<POINT, 4> corners = SizeHandleCorners(g_view);
    return Client((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

POINT InteractTest::Screen(POINT ptClient) const
{
    ClientToScreen(m_hwnd, &ptClient);
    return ptClient;
}

POINT InteractTest::CentreOnScreen() const
{
    return Screen(g_view.m_ptOriginClient);
}

// Under Wine on X the window hears of a warped pointer again through its own X events, placed by
// the window's rectangle when they are handled; after a rebuild moved the window that lands
// elsewhere. So the position is set until it survives the window's pending events.
void InteractTest::PlaceCursor(POINT ptScreen)
{
    for (int nTry = 0; nTry < 20; nTry++) {
        SetCursorPos(ptScreen.x, ptScreen.y);
        PumpMessages();
        Sleep(20);
        PumpMessages();
        POINT pt;
        if (GetCursorPos(&pt) && pt.x == ptScreen.x && pt.y == ptScreen.y)
            return;
    }
}

HCURSOR InteractTest::CursorShownAt(POINT ptClient, UINT uMouseMessage)
{
    PlaceCursor(Screen(ptClient));
    SetCursor(NULL);
    SendMessageW(m_hwnd, WM_SETCURSOR, (WPARAM)m_hwnd, MAKELPARAM(HTCLIENT, uMouseMessage));
    return GetCursor();
}
