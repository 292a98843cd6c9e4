// The plain popup windows of the benchmarks' own programs: made, shown and run until they end.
// Header-only, so that the minimal window program links nothing it would not link alone.
#pragma once

#include <windows.h>

// A tool window of class pszClass, registered here with wndproc; NULL when it cannot be made.
inline HWND CreatePopup(HINSTANCE hInstance, WNDPROC wndproc, LPCWSTR pszClass, RECT rc)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = wndproc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = pszClass;
    RegisterClassW(&wc);
    return CreateWindowExW(WS_EX_TOOLWINDOW, pszClass, pszClass, WS_POPUP, rc.left, rc.top, rc.right - rc.left,
                           rc.bottom - rc.top, NULL, NULL, hInstance, NULL);
}

// Shows the window and runs the thread's message loop; its exit code.
inline int RunShown(HWND hwnd, int nCmdShow)
{
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}
