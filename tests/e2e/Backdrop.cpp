// A window of this build's bitness over the whole desktop, below every other window, for as
// long as the test program named on the command line runs. Under Wine a global mouse hook sees
// no moves over windows of the other bitness, and the desktop's own windows are 64-bit: a
// 32-bit gauge follows the cursor there only over 32-bit windows such as this one.
#include <windows.h>

#include <cwchar>

static LRESULT CALLBACK BackdropProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE:
        // A click on it leaves the focus where it was, as one on the desktop does.
        return MA_NOACTIVATE;
    case WM_WINDOWPOSCHANGING: {
        WINDOWPOS* pPos = reinterpret_cast<WINDOWPOS*>(lParam);
        pPos->hwndInsertAfter = HWND_BOTTOM;
        pPos->flags &= ~SWP_NOZORDER;
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

static HWND CreateBackdrop(HINSTANCE hInstance)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = BackdropProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_DESKTOP);
    wc.lpszClassName = L"TessmarTestBackdrop";
    RegisterClassW(&wc);
    return CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, L"", WS_POPUP,
                           GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                           GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN), NULL, NULL,
                           hInstance, NULL);
}

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR pszCmdLine, int)
{
    HANDLE hStarter = OpenProcess(SYNCHRONIZE, FALSE, (DWORD)std::wcstoul(pszCmdLine, nullptr, 10));
    if (hStarter == NULL)
        return 1;
    HWND hwnd = CreateBackdrop(hInstance);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    // The mouse hook runs while this thread takes its input, so the loop serves messages until
    // the starter ends.
    while (MsgWaitForMultipleObjects(1, &hStarter, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    DestroyWindow(hwnd);
    CloseHandle(hStarter);
    return 0;
}
