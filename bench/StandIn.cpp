#include "bench/StandIn.h"

#include <shellapi.h>

#include <cwchar>

#include "app/WindowSetup.h"
#include "bench/PopupWindow.h"
#include "gauge/View.h"

namespace {

const StandIn* g_pStandIn = nullptr;

LRESULT CALLBACK StandInWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetUpWindow(hwnd);
        return g_pStandIn->pfnCreated(hwnd) ? 0 : -1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        g_pStandIn->pfnPaint(hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        g_pStandIn->pfnDestroying(hwnd);
        PostQuitMessage(0);
        return 0;
    }
    if (g_pStandIn->pfnMessage(hwnd, message, wParam, lParam))
        return 0;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void ReadCentre()
{
    int nArgs = 0;
    if (LPWSTR* ppszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs)) {
        if (nArgs > 2)
            g_view.m_ptOrigin = { (LONG)std::wcstol(ppszArgs[1], nullptr, 10),
                                  (LONG)std::wcstol(ppszArgs[2], nullptr, 10) };
        LocalFree(ppszArgs);
    }
}

} // namespace

int RunStandIn(HINSTANCE hInstance, const StandIn& standIn, int nCmdShow)
{
    ReadCentre();
    g_pStandIn = &standIn;
    // The set-up gives the window the gauge's place, size and outline.
    HWND hwnd = CreatePopup(hInstance, StandInWndProc, standIn.pszClass, { 0, 0, 240, 240 });
    return hwnd != NULL ? RunShown(hwnd, nCmdShow) : 1;
}
