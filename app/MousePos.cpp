#include "app/MousePos.h"

#include "app/PaintPacing.h"
#include "copies/Plural.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"

void OnMousePos(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (wParam == 1)
        RelayMousePos(lParam);
    // The hook posts physical pixels, the coordinates of this per-monitor aware window too.
    POINT pt = UnpackCursorPos(lParam);
    ScreenToClient(hwnd, &pt);
    const double dBefore = g_view.m_dMeasured;
    // A held reading ignores every position, relayed ones too.
    if (!g_view.m_bHeld)
        TrackCursor(pt, hwnd);
    NoteCursorPosition(g_view.m_dMeasured != dBefore);
}
