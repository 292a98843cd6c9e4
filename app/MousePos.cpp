#include "app/MousePos.h"

#include "app/LoupeWindow.h"
#include "app/PaintPacing.h"
#include "app/Snap.h"
#include "copies/Plural.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"

// The cursor's own reading; true when it asked for a paint.
static bool TrackPlainly(HWND hwnd, POINT pt)
{
    const double dBefore = g_view.m_dMeasured;
    TrackCursor(pt, hwnd);
    return g_view.m_dMeasured != dBefore;
}

void OnMousePos(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (wParam == 1)
        RelayMousePos(lParam);
    // The hook posts physical pixels, the coordinates of this per-monitor aware window too.
    const POINT ptScreen = UnpackCursorPos(lParam);
    const bool bLoupeMoved = NoteLoupeCursor(ptScreen);
    POINT pt = ptScreen;
    ScreenToClient(hwnd, &pt);
    bool bAsked = false;
    // A held reading ignores every position, relayed ones too.
    if (!g_view.m_bHeld)
        bAsked = g_view.m_bSnap ? TrackCursorSnapping(hwnd, pt, ptScreen) : TrackPlainly(hwnd, pt);
    // The loupe follows the cursor along a direction too.
    if (bLoupeMoved && !bAsked) {
        InvalidateRect(hwnd, NULL, FALSE);
        bAsked = true;
    }
    NoteCursorPosition(bAsked);
}
