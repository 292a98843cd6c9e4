// The least a hooked gauge does: the default gauge's window, told of every cursor move by the
// same hook library and message as Tessmar, each paint one copy of the gauge's picture drawn
// once at the start. bench_tracking sets Tessmar's latency against it, so that the cross-process
// wake-ups both pay (the display server, the wineserver, the hook's post) stand on both sides.
// Usage: bench_hooked X Y (the centre on the screen)
#include <windows.h>

#include "bench/StandIn.h"
#include "gdi/KeptDib.h"
#include "hook/HookMouse.h"
#include "window/Shape.h"

namespace {

CHookMouse g_hook;
CKeptDib g_picture;

bool DrawPictureAndHook(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    bool bMade = false;
    const HDC hdc = g_picture.Fit({ rc.right, rc.bottom }, &bMade);
    if (hdc == NULL)
        return false;
    PaintGauge(hdc);
    // Told of the moves only as the owner: with another owner running it would hear nothing.
    return g_hook.Set(hwnd) != 0 && g_hook.Owner() == hwnd;
}

bool Invalidate(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_APP_MOUSEPOS)
        return false;
    InvalidateRect(hwnd, NULL, FALSE);
    return true;
}

void CopyPicture(HDC hdc)
{
    const SIZE size = g_picture.Size();
    BitBlt(hdc, 0, 0, size.cx, size.cy, g_picture.Current(), 0, 0, SRCCOPY);
}

void Unhook(HWND hwnd)
{
    g_hook.Release(hwnd);
}

const StandIn kHooked = { L"TessmarBenchHooked", DrawPictureAndHook, Invalidate, CopyPicture, Unhook };

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    return RunStandIn(hInstance, kHooked, nCmdShow);
}
