// The dialog procedure of the settings dialog: it edits the working copy only.
#include "dialogs/Settei.h"

#include <commctrl.h>

#include <cwchar>

#include "dialogs/ColorDialog.h"
#include "dialogs/SetteiPaint.h"
#include "dialogs/SetteiRules.h"
#include "gauge/Dpi.h"
#include "res/resource.h"

namespace {

LRESULT SendItem(HWND hDlg, int nId, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendDlgItemMessageW(hDlg, nId, message, wParam, lParam);
}

void EnableItem(HWND hDlg, int nId, bool bEnable)
{
    EnableWindow(GetDlgItem(hDlg, nId), bEnable ? TRUE : FALSE);
}

bool IsChecked(HWND hDlg, int nId)
{
    return IsDlgButtonChecked(hDlg, nId) == BST_CHECKED;
}

// The list's items are the strings from uFirstText on, in order.
void FillList(HWND hDlg, int nId, UINT uFirstText, int nCount, int nSelection)
{
    SendItem(hDlg, nId, CB_RESETCONTENT);
    for (int i = 0; i < nCount; i++)
        SendItem(hDlg, nId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadText(uFirstText + i).c_str()));
    SendItem(hDlg, nId, CB_SETCURSEL, (WPARAM)nSelection);
}

// Each unit shows its own decimals; degrees-minutes has none.
void FillDecimals(HWND hDlg, CSetteiDlg& d)
{
    const int* pnDecimals = DecimalsOfUnit(d, d.m_nMeasureKind);
    FillList(hDlg, IDC_DECIMALS, IDS_DECIMALS_0, DecimalItemCount(d.m_nMeasureKind),
             pnDecimals != NULL ? *pnDecimals : -1);
}

// Rules M, S, T, D and U; a disabled control keeps its value in the working copy.
void EnableByRules(HWND hDlg, const CSetteiDlg& d)
{
    EnableItem(hDlg, IDC_MARGIN, MarginEnabled(d.m_nShapeKind, d.m_bLayeredAvailable, d.m_nLayeredMode));
    EnableItem(hDlg, IDC_SMOOTHING,
               SmoothingEnabled(d.m_nNoSmoothing, d.m_bLayeredAvailable, d.m_nLayeredMode));
    const bool bAlpha = AlphaEnabled(d.m_bLayeredAvailable, d.m_nLayeredMode);
    EnableItem(hDlg, IDC_ALPHA, bAlpha);
    EnableItem(hDlg, IDC_ALPHA_LABEL, bAlpha);
    for (int nId = IDC_TURN_CCW; nId <= IDC_TURN_FOLD; nId++)
        EnableItem(hDlg, nId, !d.m_bTurnAutomatic);
    const bool bDecimals = DecimalsEnabled(d.m_nMeasureKind);
    EnableItem(hDlg, IDC_DECIMAL_LABEL, bDecimals);
    EnableItem(hDlg, IDC_DECIMALS, bDecimals);
}

void ShowAlphaPercent(HWND hDlg, int nAlpha)
{
    wchar_t szPercent[16];
    swprintf(szPercent, 16, L"%d%%", AlphaPercent(nAlpha));
    SetDlgItemTextW(hDlg, IDC_ALPHA_LABEL, szPercent);
}

// The buttons' pictures and the swatches: 16 pixels at 96 DPI, scaled with the dialog.
int PictureSize(HWND hDlg)
{
    return ToPixels(16, WindowDpi(hDlg));
}

void SetShapeIcons(HWND hDlg, CSetteiDlg& d)
{
    const HINSTANCE hinst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hDlg, GWLP_HINSTANCE));
    const int nSize = PictureSize(hDlg);
    auto load = [hinst, nSize](int nId) {
        return static_cast<HICON>(LoadImageW(hinst, MAKEINTRESOURCEW(nId), IMAGE_ICON, nSize, nSize, 0));
    };
    d.m_hIconHalf = load(IDI_SHAPE_HALF);
    d.m_hIconQuarter = load(IDI_SHAPE_QUARTER);
    d.m_hIconFull = load(IDI_SHAPE_FULL);
    SendItem(hDlg, IDC_SHAPE_180, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(d.m_hIconHalf));
    SendItem(hDlg, IDC_SHAPE_90, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(d.m_hIconQuarter));
    SendItem(hDlg, IDC_SHAPE_360, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(d.m_hIconFull));
}

void SetUpAlpha(HWND hDlg, const CSetteiDlg& d)
{
    SendItem(hDlg, IDC_ALPHA, TBM_SETRANGE, TRUE, MAKELPARAM(0, 255));
    SendItem(hDlg, IDC_ALPHA, TBM_SETPAGESIZE, 0, 8);
    SendItem(hDlg, IDC_ALPHA, TBM_SETLINESIZE, 0, 1);
    SendItem(hDlg, IDC_ALPHA, TBM_SETPOS, TRUE, d.m_nLayeredAlpha);
}

void CreateSwatchBitmaps(HWND hDlg, CSetteiDlg& d)
{
    const int nSize = PictureSize(hDlg);
    const HDC hdc = GetDC(hDlg);
    for (HBITMAP* phbm : { &d.m_hbmBackground, &d.m_hbmValue, &d.m_hbmScale, &d.m_hbmTurnMark,
                           &d.m_hbmSizeMark })
        *phbm = CreateCompatibleBitmap(hdc, nSize, nSize);
    ReleaseDC(hDlg, hdc);
}

void InitDialog(HWND hDlg, CSetteiDlg& d)
{
    PlaceAtMenuPoint(hDlg);
    d.SetSmallIcon(hDlg);
    CheckDlgButton(hDlg, IDC_MARGIN, d.m_nMargin != 0 ? BST_CHECKED : BST_UNCHECKED);
    FillList(hDlg, IDC_MEASURE_KIND, IDS_UNIT_DEGREES, 5, d.m_nMeasureKind);
    FillDecimals(hDlg, d);
    CheckDlgButton(hDlg, IDC_TURN_FIXED, d.m_bTurnAutomatic ? BST_UNCHECKED : BST_CHECKED);
    CheckRadioButton(hDlg, IDC_TURN_CCW, IDC_TURN_FOLD, IDC_TURN_CCW + d.m_nTurnKind);
    CheckRadioButton(hDlg, IDC_SHAPE_90, IDC_SHAPE_360, ShapeButtonOf(d.m_nShapeKind));
    SetShapeIcons(hDlg, d);
    FillList(hDlg, IDC_LAYERED_MODE, IDS_LAYERED_NONE, 3, d.m_nLayeredMode);
    SetUpAlpha(hDlg, d);
    EnableItem(hDlg, IDC_GRP_LAYERED, d.m_bLayeredAvailable);
    EnableItem(hDlg, IDC_LAYERED_MODE, d.m_bLayeredAvailable);
    ShowAlphaPercent(hDlg, d.m_nLayeredAlpha);
    CheckDlgButton(hDlg, IDC_SMOOTHING, d.m_nNoSmoothing == kSmoothingOn ? BST_CHECKED : BST_UNCHECKED);
    EnableByRules(hDlg, d);
    EnableItem(hDlg, IDC_APPLY, false);
    CreateSwatchBitmaps(hDlg, d);
}

template <typename T>
bool Changed(T& value, T newValue)
{
    const bool bChanged = value != newValue;
    value = newValue;
    return bChanged;
}

// A command on one of the editing controls; true when it makes Apply available.
bool EditSetting(HWND hDlg, CSetteiDlg& d, int nId, WORD wCode)
{
    switch (nId) {
    case IDC_MEASURE_KIND:
        if (wCode != CBN_SELCHANGE)
            return false;
        d.m_nMeasureKind = MeasureKindFromIndex(SendItem(hDlg, nId, CB_GETCURSEL));
        FillDecimals(hDlg, d);
        return true;
    case IDC_DECIMALS:
        if (wCode != CBN_SELCHANGE)
            return false;
        if (int* pnDecimals = DecimalsOfUnit(d, d.m_nMeasureKind))
            *pnDecimals = DecimalFromIndex(d.m_nMeasureKind, (UINT)SendItem(hDlg, nId, CB_GETCURSEL));
        return true;
    case IDC_TURN_FIXED:
        return Changed(d.m_bTurnAutomatic, !IsChecked(hDlg, nId));
    case IDC_TURN_CCW:
    case IDC_TURN_CW:
    case IDC_TURN_FOLD:
        return Changed(d.m_nTurnKind, nId - IDC_TURN_CCW);
    case IDC_SHAPE_90:
    case IDC_SHAPE_180:
    case IDC_SHAPE_360:
        return Changed(d.m_nShapeKind, ShapeOfButton(nId));
    case IDC_MARGIN:
        return Changed(d.m_nMargin, IsChecked(hDlg, nId) ? 4 : 0);
    case IDC_LAYERED_MODE:
        // Every notification of the list counts, opening it included.
        d.m_nLayeredMode = (int)SendItem(hDlg, nId, CB_GETCURSEL);
        return true;
    case IDC_SMOOTHING:
        if (d.m_nNoSmoothing != kSmoothingUnavailable)
            d.m_nNoSmoothing = IsChecked(hDlg, nId) ? kSmoothingOn : kSmoothingOff;
        return true;
    }
    if (!IsColourButton(nId) || !ChooseButtonColour(hDlg, nId))
        return false;
    // The swatches and previews are redrawn on the next paint.
    InvalidateRect(hDlg, NULL, FALSE);
    return true;
}

void CloseRequest(HWND hDlg)
{
    PostMessageW(GetParent(hDlg), WM_COMMAND, ID_SETTINGS_CLOSED, 0);
}

void OnCommand(HWND hDlg, CSetteiDlg& d, int nId, WORD wCode)
{
    switch (nId) {
    case IDOK:
        ApplySettings(GetParent(hDlg));
        CloseRequest(hDlg);
        return;
    case IDCANCEL:
        CloseRequest(hDlg);
        return;
    case IDC_APPLY:
        EnableItem(hDlg, IDC_APPLY, false);
        ApplySettings(GetParent(hDlg));
        return;
    }
    if (!EditSetting(hDlg, d, nId, wCode))
        return;
    EnableByRules(hDlg, d);
    EnableItem(hDlg, IDC_APPLY, true);
}

void OnAlphaScroll(HWND hDlg, CSetteiDlg& d)
{
    d.m_nLayeredAlpha = AlphaFromPosition(SendItem(hDlg, IDC_ALPHA, TBM_GETPOS));
    ShowAlphaPercent(hDlg, d.m_nLayeredAlpha);
    EnableItem(hDlg, IDC_APPLY, true);
}

} // namespace

INT_PTR CALLBACK SetteiDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_pSetteiDlg == NULL)
        return FALSE;
    CSetteiDlg& d = *g_pSetteiDlg;
    switch (message) {
    case WM_INITDIALOG:
        InitDialog(hDlg, d);
        return TRUE;
    case WM_COMMAND:
        OnCommand(hDlg, d, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) != GetDlgItem(hDlg, IDC_ALPHA))
            return FALSE;
        OnAlphaScroll(hDlg, d);
        return TRUE;
    case WM_PAINT:
        // The statics show the bitmaps; the dialog's own painting follows.
        PaintSwatches(hDlg, d);
        return FALSE;
    }
    return FALSE;
}
