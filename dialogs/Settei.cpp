#include "dialogs/Settei.h"

#include <commctrl.h>

#include <new>

#include "dialogs/DlgBase.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "res/resource.h"
#include "window/Layout.h"

CSetteiDlg* g_pSetteiDlg = NULL;
HWND g_hSetteiDlg = NULL;

typedef BOOL(WINAPI* PFN_InitCommonControlsEx)(const INITCOMMONCONTROLSEX*);

// Only this dialog needs the common controls (its trackbar), so their library is loaded when
// the dialog first opens rather than at start; it then stays loaded until the process ends.
static void RegisterTrackbarClass()
{
    static bool bRegistered = false;
    if (bRegistered)
        return;
    HMODULE hmod = LoadLibraryW(L"comctl32.dll");
    const auto pfn = hmod == NULL ? NULL
                                  : reinterpret_cast<PFN_InitCommonControlsEx>(
                                        reinterpret_cast<void*>(GetProcAddress(hmod, "InitCommonControlsEx")));
    const INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_WIN95_CLASSES };
    bRegistered = pfn != NULL && pfn(&icc);
}

CSetteiDlg::CSetteiDlg()
    : m_bLayeredAvailable(false), m_hIconHalf(NULL), m_hIconQuarter(NULL), m_hIconFull(NULL),
      m_hbmBackground(NULL), m_hbmValue(NULL), m_hbmScale(NULL), m_hbmTurnMark(NULL), m_hbmSizeMark(NULL)
{
}

CSetteiDlg::~CSetteiDlg()
{
    for (HICON hIcon : { m_hIconHalf, m_hIconQuarter, m_hIconFull })
        if (hIcon != NULL)
            DestroyIcon(hIcon);
    for (HBITMAP hbm : { m_hbmBackground, m_hbmValue, m_hbmScale, m_hbmTurnMark, m_hbmSizeMark })
        if (hbm != NULL)
            DeleteObject(hbm);
}

int* DecimalsOfUnit(CGaugeSettings& s, int nMeasureKind)
{
    switch (nMeasureKind) {
    case kMeasureDegreesMinutes:
        return NULL;
    case kMeasureRadians:
        return &s.m_nDecimalRadian;
    case kMeasurePercent:
        return &s.m_nDecimalPercent;
    case kMeasureGradient:
        return &s.m_nDecimalGrad;
    default:
        return &s.m_nDecimalDegree;
    }
}

void OpenSettingsDialog(HWND hwndMain)
{
    if (g_pSetteiDlg == NULL) {
        g_pSetteiDlg = new (std::nothrow) CSetteiDlg;
        if (g_pSetteiDlg == NULL)
            throw 1;
        static_cast<CGaugeSettings&>(*g_pSetteiDlg) = g_view;
        // Only the dialog's enabling reads it; it never goes back.
        g_pSetteiDlg->m_bLayeredAvailable = g_view.m_bLayeredAvailable;
    }
    if (g_hSetteiDlg != NULL) {
        ShowWindow(g_hSetteiDlg, SW_SHOWNORMAL);
        InvalidateRect(g_hSetteiDlg, NULL, TRUE);
        return;
    }
    RegisterTrackbarClass();
    // A failed creation keeps the working copy for the next try.
    g_hSetteiDlg = CreateDialogParamW(g_hInst, MAKEINTRESOURCEW(IDD_SETTEI), hwndMain, SetteiDlgProc, 0);
    if (g_hSetteiDlg != NULL) {
        ShowWindow(g_hSetteiDlg, SW_SHOW);
        UpdateWindow(g_hSetteiDlg);
    }
}

void CloseSettingsDialog()
{
    if (g_hSetteiDlg != NULL)
        DestroyWindow(g_hSetteiDlg);
    g_hSetteiDlg = NULL;
    delete g_pSetteiDlg;
    g_pSetteiDlg = NULL;
}

void ApplySettings(HWND hwndMain)
{
    if (g_pSetteiDlg == NULL)
        return;
    CopyDialogSettings(*g_pSetteiDlg, g_view);
    ChooseKeyColours();
    RefreshLayout(hwndMain);

    // A hidden gauge comes back; showing it activates it, so the dialog takes the focus back.
    ShowWindow(hwndMain, SW_SHOWNORMAL);
    InvalidateRect(hwndMain, NULL, FALSE);
    ReactivateSettingsDialog();
    SendMessageW(hwndMain, WM_COMMAND, ID_SETTINGS_APPLIED, 0);
}

void ReactivateSettingsDialog()
{
    if (g_hSetteiDlg != NULL)
        SetActiveWindow(g_hSetteiDlg);
}
