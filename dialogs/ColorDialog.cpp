#include "dialogs/ColorDialog.h"

#include <commdlg.h>

#include "app/Globals.h"
#include "dialogs/Settei.h"
#include "gauge/Settings.h"
#include "res/resource.h"

CMyColorDialog* g_pColorDialog = NULL;

typedef BOOL(WINAPI* PFN_ChooseColorW)(CHOOSECOLORW*);

// Only the settings dialog's colour buttons need the common dialogs, so their library is loaded
// when the chooser first opens rather than at start; it then stays loaded until the process ends.
static PFN_ChooseColorW FindChooseColor()
{
    static PFN_ChooseColorW pfn = NULL;
    if (pfn == NULL) {
        HMODULE hmod = LoadLibraryW(L"comdlg32.dll");
        if (hmod != NULL)
            pfn = reinterpret_cast<PFN_ChooseColorW>(reinterpret_cast<void*>(GetProcAddress(hmod, "ChooseColorW")));
    }
    return pfn;
}

CMyColorDialog::CMyColorDialog() : m_pszName(NULL)
{
    g_pColorDialog = this;
}

CMyColorDialog::~CMyColorDialog()
{
    g_pColorDialog = NULL;
}

BOOL CMyColorDialog::DoModal(const wchar_t* pszName, HWND hwndOwner, COLORREF* pcr)
{
    m_pszName = pszName;
    CHOOSECOLORW cc = {};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = hwndOwner;
    cc.rgbResult = *pcr;
    // The dialog edits the shared custom colours in place, so they outlive a cancel.
    cc.lpCustColors = g_crCustColors;
    cc.Flags = CC_RGBINIT | CC_ENABLEHOOK;
    cc.lpfnHook = ColorHookProc;
    const PFN_ChooseColorW pfnChooseColor = FindChooseColor();
    // Without the library the chooser fails as the common dialog itself would: nothing chosen.
    const BOOL bOk = pfnChooseColor != NULL && pfnChooseColor(&cc);
    if (bOk)
        *pcr = cc.rgbResult;
    return bOk;
}

std::wstring ColourCaption(const wchar_t* pszName, const wchar_t* pszTitle)
{
    return (pszName != NULL ? std::wstring(pszName) : std::wstring(L"色")) + L" - " + pszTitle;
}

UINT_PTR CALLBACK ColorHookProc(HWND hdlg, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return 0;
    const wchar_t* pszName = g_pColorDialog != NULL ? g_pColorDialog->m_pszName : NULL;
    SetWindowTextW(hdlg, ColourCaption(pszName, g_szTitle).c_str());
    if (g_pColorDialog != NULL)
        g_pColorDialog->SetSmallIcon(hdlg);
    return TRUE;
}

namespace {

struct ColourButton {
    int nId;
    const wchar_t* pszName;
    COLORREF CSetteiDlg::*pcr;
};

const ColourButton kColourButtons[] = {
    { IDC_COLOR_BACKGROUND, L"背景色", &CSetteiDlg::m_crBackground },
    { IDC_COLOR_SCALE, L"目盛りの色", &CSetteiDlg::m_crScale },
    { IDC_COLOR_VALUE, L"測定値の色", &CSetteiDlg::m_crValue },
    { IDC_COLOR_TURN_FILL, L"丸印塗り潰し", &CSetteiDlg::m_crTurnFill },
    { IDC_COLOR_TURN_FRAME, L"丸印枠", &CSetteiDlg::m_crTurnFrame },
    { IDC_COLOR_SIZE_FILL, L"四角印塗り潰し", &CSetteiDlg::m_crSizeFill },
    { IDC_COLOR_SIZE_FRAME, L"四角印枠", &CSetteiDlg::m_crSizeFrame },
};

const ColourButton* FindColourButton(int nId)
{
    for (const ColourButton& button : kColourButtons)
        if (button.nId == nId)
            return &button;
    return NULL;
}

} // namespace

bool IsColourButton(int nId)
{
    return FindColourButton(nId) != NULL;
}

BOOL ChooseButtonColour(HWND hwndOwner, int nId)
{
    const ColourButton* pButton = FindColourButton(nId);
    if (pButton == NULL || g_pSetteiDlg == NULL)
        return FALSE;
    CMyColorDialog dlg;
    return dlg.DoModal(pButton->pszName, hwndOwner, &(g_pSetteiDlg->*pButton->pcr));
}
