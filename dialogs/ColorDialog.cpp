#include "dialogs/ColorDialog.h"

#include <commdlg.h>

#include "dialogs/Settei.h"
#include "gauge/View.h"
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
    cc.lpCustColors = g_view.m_crCustColors;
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
    return (pszName != NULL ? std::wstring(pszName) : LoadText(IDS_COLOUR)) + L" - " + pszTitle;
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
    UINT uNameId;
    COLORREF CSetteiDlg::*pcr;
};

const ColourButton kColourButtons[] = {
    { IDC_COLOR_BACKGROUND, IDS_COLOUR_BACKGROUND, &CSetteiDlg::m_crBackground },
    { IDC_COLOR_SCALE, IDS_COLOUR_SCALE, &CSetteiDlg::m_crScale },
    { IDC_COLOR_VALUE, IDS_COLOUR_VALUE, &CSetteiDlg::m_crValue },
    { IDC_COLOR_TURN_FILL, IDS_COLOUR_TURN_FILL, &CSetteiDlg::m_crTurnFill },
    { IDC_COLOR_TURN_FRAME, IDS_COLOUR_TURN_FRAME, &CSetteiDlg::m_crTurnFrame },
    { IDC_COLOR_SIZE_FILL, IDS_COLOUR_SIZE_FILL, &CSetteiDlg::m_crSizeFill },
    { IDC_COLOR_SIZE_FRAME, IDS_COLOUR_SIZE_FRAME, &CSetteiDlg::m_crSizeFrame },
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
    const std::wstring strName = LoadText(pButton->uNameId);
    CMyColorDialog dlg;
    return dlg.DoModal(strName.c_str(), hwndOwner, &(g_pSetteiDlg->*pButton->pcr));
}
