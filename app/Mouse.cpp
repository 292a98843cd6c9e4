#include "app/Mouse.h"

#include "app/About.h"
#include "app/Tray.h"
#include "gauge/TrayIcons.h"
#include "gauge/View.h"
#include "interact/Drag.h"
#include "interact/HitTest.h"
#include "interact/TwoLines.h"

POINT CursorClientPos(HWND hwnd)
{
    POINT pt = { 0, 0 };
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    return pt;
}

// While the about box is open the gauge keeps the class's arrow.
bool OnSetCursor(HWND hwnd, LPARAM lParam)
{
    return g_pAbout == NULL &&
           SetDragCursor(CursorClientPos(hwnd), HIWORD(lParam) == WM_LBUTTONDOWN) != FALSE;
}

// The middle button always snaps the angle, the left one while Shift is held.
void OnMouseMove(HWND hwnd, WPARAM wParam)
{
    if ((wParam & (MK_LBUTTON | MK_MBUTTON)) == 0)
        return;
    if (g_view.m_nDragMode != kDragNone)
        LetReadingFollow(hwnd);
    const BOOL bRotating = DragTo(CursorClientPos(hwnd), hwnd, (wParam & (MK_SHIFT | MK_MBUTTON)) != 0);
    if (bRotating && UpdateIconIndex())
        ModifyTrayIcon(hwnd, g_view.m_nIconIndex, 0);
}

void OnButtonDown(HWND hwnd, WPARAM wParam)
{
    BeginDrag(CursorClientPos(hwnd), hwnd, (wParam & MK_CONTROL) != 0);
    SetCapture(hwnd);
}

// Releasing the capture sends WM_CAPTURECHANGED, which ends the drag a second time: harmless.
void OnButtonUp(HWND hwnd)
{
    if (GetCapture() == hwnd)
        ReleaseCapture();
    EndDrag(hwnd);
}
