#include "app/Window.h"

#include "app/Globals.h"
#include "app/PaintPacing.h"
#include "app/WndProc.h"
#include "dialogs/DlgBase.h"
#include "dialogs/Settei.h"
#include "res/resource.h"

void LoadNames(HINSTANCE hInstance)
{
    LoadStringW(hInstance, IDS_APP_TITLE, g_szTitle, 100);
    LoadStringW(hInstance, IDC_TESSMAR, g_szWindowClass, 100);
}

void RegisterGaugeClass(HINSTANCE hInstance)
{
    WNDCLASSEXW wcex = {};
    wcex.cbSize = sizeof(wcex);
    wcex.lpfnWndProc = GaugeWndProc;
    wcex.hInstance = hInstance;
    wcex.hIcon = LoadIconW(hInstance, MAKEINTRESOURCEW(IDI_TESSMAR));
    wcex.hIconSm = LoadIconW(hInstance, MAKEINTRESOURCEW(IDI_SMALL));
    wcex.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wcex.lpszClassName = g_szWindowClass;
    RegisterClassExW(&wcex);
}

BOOL CreateGaugeWindow(HINSTANCE hInstance, int nCmdShow)
{
    g_hInst = hInstance;
    // Placeholder geometry: WM_CREATE places and shapes the window before this returns.
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, g_szWindowClass, g_szTitle, WS_POPUP,
                                CW_USEDEFAULT, 0, 240, 240, NULL, NULL, hInstance, NULL);
    if (hwnd == NULL)
        return FALSE;
    switch (nCmdShow) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        // Starts hidden, with the tray showing the hidden state.
        PostMessageW(hwnd, WM_COMMAND, ID_HIDE, 0);
        return TRUE;
    case SW_SHOWMAXIMIZED:
        nCmdShow = SW_SHOWNORMAL;
        break;
    }
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    return TRUE;
}

int RunMessageLoop(HACCEL hAccel)
{
    MSG msg;
    while (GetPacedMessage(&msg)) {
        if (TranslateAcceleratorW(msg.hwnd, hAccel, &msg))
            continue;
        if (g_hSetteiDlg != NULL && IsDialogMessageW(g_hSetteiDlg, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}
