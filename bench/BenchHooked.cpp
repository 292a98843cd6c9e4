// The least a hooked gauge does: the default gauge's window, told of every cursor move by the
// same hook library and message as Tessmar, each paint one copy of the gauge's picture drawn
// once at the start. bench_tracking sets Tessmar's latency against it, so that the cross-process
// wake-ups both pay (the display server, the wineserver, the hook's post) stand on both sides.
// Usage: bench_hooked X Y (the centre on the screen)
#include <windows.h>

#include "app/WindowSetup.h"
#include "bench/StandIn.h"
#include "gdi/KeptDib.h"
#include "hook/HookMouse.h"
#include "window/Shape.h"

namespace {

CHookMouse g_hook;
CKeptDib g_picture;

void DrawPicture(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    bool bMade = false;
    if (HDC hdc = g_picture.Fit({ rc.right, rc.bottom }, &bMade))
        PaintGauge(hdc);
}

LRESULT CALLBACK HookedWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetUpWindow(hwnd);
        DrawPicture(hwnd);
        g_hook.Set(hwnd);
        return 0;
    case WM_APP_MOUSEPOS:
        InvalidateRect(hwnd, NULL, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        const SIZE size = g_picture.Size();
        BitBlt(hdc, 0, 0, size.cx, size.cy, g_picture.Current(), 0, 0, SRCCOPY);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        g_hook.Release(hwnd);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    return RunStandIn(hInstance, HookedWndProc, L"TessmarBenchHooked", nCmdShow);
}
