#include "dialogs/Settei.h"

#include <commctrl.h>

#include <new>

#include "dialogs/DlgBase.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "interact/Layout.h"
#include "render/Frame.h"
#include "res/resource.h"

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
    : m_crBackground(0xFFFF80), m_crValue(0x000080), m_crScale(0x400000),
      m_crTurnFill(0xFFFFFF), m_crTurnFrame(0xC0C0C0), m_crSizeFill(0xFFFFFF), m_crSizeFrame(0xC0C0C0),
      m_nMeasureKind(0), m_nDecimalDegree(1), m_nDecimalRadian(2), m_nDecimalPercent(0), m_nDecimalGrad(0),
      m_nMargin(0), m_bTurnAutomatic(true), m_nTurnKind(0), m_nShapeKind(180),
      m_bLayeredAvailable(false), m_nLayeredMode(0), m_nLayeredAlpha(255), m_nNoSmoothing(1),
      m_hIconHalf(NULL), m_hIconQuarter(NULL), m_hIconFull(NULL),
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

int* DecimalsOfUnit(CSetteiDlg& dlg, int nMeasureKind)
{
    switch (nMeasureKind) {
    case 1:
        return NULL;
    case 2:
        return &dlg.m_nDecimalRadian;
    case 3:
        return &dlg.m_nDecimalPercent;
    case 4:
        return &dlg.m_nDecimalGrad;
    default:
        return &dlg.m_nDecimalDegree;
    }
}

// Both directions name each setting once: the gauge and the working copy use the same names.
template <typename From, typename To>
static void CopySettings(const From& f, To& t)
{
    t.m_crBackground = f.m_crBackground;
    t.m_crValue = f.m_crValue;
    t.m_crScale = f.m_crScale;
    t.m_crTurnFill = f.m_crTurnFill;
    t.m_crTurnFrame = f.m_crTurnFrame;
    t.m_crSizeFill = f.m_crSizeFill;
    t.m_crSizeFrame = f.m_crSizeFrame;
    t.m_nMeasureKind = f.m_nMeasureKind;
    t.m_nDecimalDegree = f.m_nDecimalDegree;
    t.m_nDecimalRadian = f.m_nDecimalRadian;
    t.m_nDecimalPercent = f.m_nDecimalPercent;
    t.m_nDecimalGrad = f.m_nDecimalGrad;
    t.m_nMargin = f.m_nMargin;
    t.m_bTurnAutomatic = f.m_bTurnAutomatic;
    t.m_nTurnKind = f.m_nTurnKind;
    t.m_nShapeKind = f.m_nShapeKind;
    t.m_nLayeredMode = f.m_nLayeredMode;
    t.m_nLayeredAlpha = f.m_nLayeredAlpha;
    t.m_nNoSmoothing = f.m_nNoSmoothing;
}

void OpenSettingsDialog(HWND hwndMain)
{
    if (g_pSetteiDlg == NULL) {
        g_pSetteiDlg = new (std::nothrow) CSetteiDlg;
        if (g_pSetteiDlg == NULL)
            throw 1;
        CopySettings(g_view, *g_pSetteiDlg);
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
    CTessmarView& v = g_view;
    AnchorOrigin(hwndMain);
    RebuildFrame(hwndMain);
    UpdateWindow(hwndMain);
    InvalidateRect(hwndMain, NULL, TRUE);

    CopySettings(*g_pSetteiDlg, v);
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
