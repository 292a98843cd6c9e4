// The least a Win32 program with a window does: register a class, create a borderless window,
// fill it with one colour on WM_PAINT, run the message loop. bench_startup compares Tessmar
// with it. Usage: bench_window X Y WIDTH HEIGHT
#include <windows.h>

#include <shellapi.h>

#include <cwchar>

static const COLORREF kColour = 0xFFFF80;

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH hbr = CreateSolidBrush(kColour);
        FillRect(hdc, &ps.rcPaint, hbr);
        DeleteObject(hbr);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    int n[4] = { 0, 0, 100, 100 };
    int nArgs = 0;
    if (LPWSTR* ppszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs)) {
        for (int i = 0; i < 4 && i + 1 < nArgs; i++)
            n[i] = (int)std::wcstol(ppszArgs[i + 1], nullptr, 10);
        LocalFree(ppszArgs);
    }
    WNDCLASSW wc = {};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = L"TessmarBenchWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"bench", WS_POPUP, n[0], n[1], n[2], n[3], NULL,
                                NULL, hInstance, NULL);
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
