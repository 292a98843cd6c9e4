#include "app/PopupMenu.h"

#include <string>

#include "app/About.h"
#include "app/GaugeCommands.h"
#include "app/Mouse.h"
#include "dialogs/DlgBase.h"
#include "dialogs/Settei.h"
#include "gauge/View.h"
#include "interact/HitTest.h"
#include "res/resource.h"
#include "window/Layout.h"

void ShowGaugeMenu(HWND hwnd)
{
    const int nSub = PopupMenuIndex(CursorClientPos(hwnd));
    GetCursorPos(&g_ptMenu);
    SetForegroundWindow(hwnd);
    HMENU hmenu = LoadMenuW(g_hInst, MAKEINTRESOURCEW(IDR_POPUP));
    if (hmenu == NULL)
        return;
    if (HMENU hsub = GetSubMenu(hmenu, nSub))
        TrackPopupMenu(hsub, TPM_RIGHTBUTTON, g_ptMenu.x, g_ptMenu.y, 0, hwnd, NULL);
    DestroyMenu(hmenu);
}

static void CheckItem(HMENU hmenu, WORD wId)
{
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_STATE;
    mii.fState = MFS_CHECKED;
    SetMenuItemInfoW(hmenu, wId, FALSE, &mii);
}

// The chord the settings file gives, after a tab; the item of a chord that is off has none.
static void ShowChord(HMENU hmenu, WORD wId, HotkeyChord chord)
{
    wchar_t szText[128];
    if (GetMenuStringW(hmenu, wId, szText, 128, MF_BYCOMMAND) <= 0)
        return;
    const std::wstring strText = MenuTextWithChord(szText, chord);
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_STRING;
    mii.dwTypeData = const_cast<wchar_t*>(strText.c_str());
    SetMenuItemInfoW(hmenu, wId, FALSE, &mii);
}

static void ShowChords(HMENU hmenu)
{
    for (int i = 0; i < kChordSlots; i++)
        ShowChord(hmenu, ChordSlotOf(i).wCommand, g_view.m_chords[i]);
    // One chord hides and shows.
    ShowChord(hmenu, ID_HIDE, g_view.m_chords[kChordShow]);
}

void AdjustPopupMenu(HWND hwnd, HMENU hmenu)
{
    // Only the useful one of show and hide remains.
    RemoveMenu(hmenu, IsWindowVisible(hwnd) ? ID_SHOW : ID_HIDE, MF_BYCOMMAND);
    if (g_pAbout != NULL)
        EnableMenuItem(hmenu, IDM_ABOUT, MF_BYCOMMAND | MF_GRAYED);
    if (g_hSetteiDlg != NULL)
        EnableMenuItem(hmenu, ID_SETTINGS, MF_BYCOMMAND | MF_GRAYED);
    if (ReadTopmost(hwnd))
        CheckItem(hmenu, ID_TOPMOST);
    if (g_view.m_bArm)
        CheckItem(hmenu, ID_ARM);
    if (g_view.m_bSnap)
        CheckItem(hmenu, ID_SNAP);
    if (g_view.m_bLoupe)
        CheckItem(hmenu, ID_LOUPE);
    // By command, so the items inside the nested base-direction pop-up are reached too.
    if (const WORD wBase = CommandOfBaseAngle(g_view.m_dBaseAngle))
        EnableMenuItem(hmenu, wBase, MF_BYCOMMAND | MF_GRAYED);
    ShowChords(hmenu);
    DrawMenuBar(hwnd);
    SetCursor(LoadCursorW(NULL, IDC_ARROW));
}
