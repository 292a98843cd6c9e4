#include "app/About.h"

#include <memory>
#include <new>

#include "res/resource.h"

CAbout* g_pAbout = NULL;

INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        PlaceAtMenuPoint(hDlg);
        g_pAbout->SetSmallIcon(hDlg);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

void ShowAboutBox(HWND hwnd)
{
    std::unique_ptr<CAbout> pAbout(new (std::nothrow) CAbout);
    if (!pAbout)
        return;
    g_pAbout = pAbout.get();
    DialogBoxParamW(g_hInst, MAKEINTRESOURCEW(IDD_ABOUTBOX), hwnd, AboutDlgProc, 0);
    g_pAbout = NULL;
}
