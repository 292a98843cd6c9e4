#include "tests/dialogs/ChooserDriver.h"

#include <colordlg.h>

#include "tests/support/OwnedWindow.h"

CChooserDriver::CChooserDriver(HWND hwndOwner, std::function<void(HWND)> act)
    : m_hwndOwner(hwndOwner), m_act(std::move(act)),
      m_thread(&CChooserDriver::Run, this)
{
}

CChooserDriver::~CChooserDriver()
{
    Join();
}

bool CChooserDriver::Join()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_bFound;
}

void CChooserDriver::Run()
{
    HWND hChooser = NULL;
    const DWORD dwStart = GetTickCount();
    while ((hChooser = OwnedWindow(m_hwndOwner, L"#32770", true)) == NULL && GetTickCount() - dwStart < 10000)
        Sleep(10);
    if (hChooser == NULL)
        return;
    m_bFound = true;
    m_act(hChooser);
    // A confirmed chooser is still there until its modal loop ends: a cancel now would
    // overwrite its result, so only one that stays open is cancelled.
    const DWORD dwActed = GetTickCount();
    while (IsWindow(hChooser) && GetTickCount() - dwActed < 2000)
        Sleep(10);
    if (IsWindow(hChooser))
        PressChooserButton(hChooser, IDCANCEL);
}

std::wstring ChooserCaption(HWND hChooser)
{
    wchar_t sz[128] = {};
    GetWindowTextW(hChooser, sz, 128);
    return sz;
}

COLORREF ChooserColour(HWND hChooser)
{
    auto channel = [hChooser](int nId) { return (BYTE)GetDlgItemInt(hChooser, nId, NULL, FALSE); };
    return RGB(channel(COLOR_RED), channel(COLOR_GREEN), channel(COLOR_BLUE));
}

void TypeChooserColour(HWND hChooser, COLORREF cr)
{
    PressChooserButton(hChooser, COLOR_MIX);
    SetDlgItemInt(hChooser, COLOR_RED, GetRValue(cr), FALSE);
    SetDlgItemInt(hChooser, COLOR_GREEN, GetGValue(cr), FALSE);
    SetDlgItemInt(hChooser, COLOR_BLUE, GetBValue(cr), FALSE);
}

void PressChooserButton(HWND hChooser, int nId)
{
    SendMessageW(GetDlgItem(hChooser, nId), BM_CLICK, 0, 0);
}

bool FirstCustomColourShows(HWND hChooser, COLORREF cr)
{
    RECT rc;
    GetWindowRect(GetDlgItem(hChooser, COLOR_CUSTOM1), &rc);
    const DWORD dwStart = GetTickCount();
    do {
        RedrawWindow(hChooser, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        HDC hdcScreen = GetDC(NULL);
        const COLORREF crShown = GetPixel(hdcScreen, rc.left + 5, rc.top + 5);
        ReleaseDC(NULL, hdcScreen);
        if (crShown == cr)
            return true;
        Sleep(20);
    } while (GetTickCount() - dwStart < 3000);
    return false;
}
