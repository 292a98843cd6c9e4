#include "app/WindowSetup.h"

#include "gauge/Dpi.h"
#include "gauge/Setup.h"
#include "gauge/TrayIcons.h"
#include "gauge/View.h"
#include "window/Shape.h"
#include "window/Styling.h"

void SetUpWindow(HWND hwnd)
{
    // The DPI of the monitor the centre is on, so that the window is drawn for the place it goes.
    SetGaugeDpi(hwnd, DpiAtPoint(g_view.m_ptOrigin));
    if (g_view.m_nRadius < MinRadiusOf(g_view.m_nShapeKind))
        g_view.m_nRadius = MinRadiusOf(g_view.m_nShapeKind);
    UpdateRayLength();
    ChooseKeyColours();
    // A new window stands above every other that is not topmost already; the call, 10 ms of
    // the start here, is made for a topmost one only.
    if (g_view.m_bTopmost)
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ClampOriginToScreen();
    RebuildFrame(hwnd);
    g_view.m_bLayeredAvailable = HasLayeredAttributes();
    ApplyLayeredStyle(hwnd);
    UpdateIconIndex();
}
