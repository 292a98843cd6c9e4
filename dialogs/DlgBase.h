// What every dialog of the program does when it starts: the gauge's picture as its caption
// icon, and a place where the user last opened a popup menu.
#pragma once

#include <windows.h>

#include <string>

// Set by the program's start: the module that holds every resource, and the program title.
extern HINSTANCE g_hInst;
extern wchar_t g_szTitle[100];
// Where the user last opened a popup menu, in screen coordinates; (0, 0) before the first.
extern POINT g_ptMenu;

class CDlgBase {
public:
    CDlgBase() = default;
    virtual ~CDlgBase();
    CDlgBase(const CDlgBase&) = delete;
    CDlgBase& operator=(const CDlgBase&) = delete;

    // The gauge's current shown-state picture as the dialog's small caption icon.
    void SetSmallIcon(HWND hDlg);

protected:
    HICON m_hIcon = NULL;   // the icon on the caption now; ours to destroy
};

// String uId of g_hInst in the user interface language; empty when there is none.
std::wstring LoadText(UINT uId);

// Moves the dialog to g_ptMenu, inside the work area of the monitor nearest to that point.
void PlaceAtMenuPoint(HWND hDlg);
// Left edge at pt.x, vertical middle at pt.y, then pushed back inside rcWork (its left and top
// edges win when the window is larger).
RECT PlaceRectAtPoint(const RECT& rcWindow, POINT pt, const RECT& rcWork);
// The work area of the monitor nearest to pt.
RECT WorkAreaAt(POINT pt);
