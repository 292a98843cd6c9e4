#include "bench/StandIn.h"

#include <shellapi.h>

#include <cwchar>

#include "gauge/View.h"

int RunStandIn(HINSTANCE hInstance, WNDPROC wndproc, LPCWSTR pszClass, int nCmdShow)
{
    int nArgs = 0;
    if (LPWSTR* ppszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs)) {
        if (nArgs > 2)
            g_view.m_ptOrigin = { (LONG)std::wcstol(ppszArgs[1], nullptr, 10),
                                  (LONG)std::wcstol(ppszArgs[2], nullptr, 10) };
        LocalFree(ppszArgs);
    }
    WNDCLASSW wc = {};
    wc.lpfnWndProc = wndproc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = pszClass;
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, pszClass, pszClass, WS_POPUP, 0, 0, 240, 240, NULL, NULL,
                                hInstance, NULL);
    if (hwnd == NULL)
        return 1;
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}
