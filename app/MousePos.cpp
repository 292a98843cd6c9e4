#include "app/MousePos.h"

#include "app/LoupeWindow.h"
#include "app/PaintPacing.h"
#include "app/Snap.h"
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
    const POINT ptScreen = UnpackCursorPos(lParam);
    const bool bLoupeMoved = NoteLoupeCursor(ptScreen);
    POINT pt = ptScreen;
    ScreenToClient(hwnd, &pt);
    bool bAsked;
    if (g_view.m_bSnap) {
        bAsked = TrackCursorSnapping(hwnd, pt, ptScreen);
    } else {
        const double dBefore = g_view.m_dMeasured;
        TrackCursor(pt, hwnd);
        bAsked = g_view.m_dMeasured != dBefore;
    }
    // The loupe follows the cursor along a direction too.
    if (bLoupeMoved && !bAsked) {
        InvalidateRect(hwnd, NULL, FALSE);
        bAsked = true;
    }
    NoteCursorPosition(bAsked);
}
