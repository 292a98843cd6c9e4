// One run of the colour common dialog for one colour of the settings dialog's working copy.
#pragma once

#include <windows.h>

#include <string>

#include "dialogs/DlgBase.h"

class CMyColorDialog : public CDlgBase {
public:
    // Registers itself in g_pColorDialog, where the hook finds it.
    CMyColorDialog();
    virtual ~CMyColorDialog();

    // Starts on *pcr with the shared custom colours; writes *pcr only when a colour was confirmed.
    BOOL DoModal(const wchar_t* pszName, HWND hwndOwner, COLORREF* pcr);

    const wchar_t* m_pszName;    // not owned
};

extern CMyColorDialog* g_pColorDialog;

UINT_PTR CALLBACK ColorHookProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam);
// "Background color - Tessmar", or "Color - Tessmar" without a name (in the user interface
// language).
std::wstring ColourCaption(const wchar_t* pszName, const wchar_t* pszTitle);

// The seven colour buttons of the settings dialog.
bool IsColourButton(int nId);
// Chooses the button's colour in g_pSetteiDlg; non-zero when the user confirmed one.
BOOL ChooseButtonColour(HWND hwndOwner, int nId);
