#include "app/PopupMenu.h"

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
    // By command, so the items inside the nested base-direction pop-up are reached too.
    if (const WORD wBase = CommandOfBaseAngle(g_view.m_dBaseAngle))
        EnableMenuItem(hmenu, wBase, MF_BYCOMMAND | MF_GRAYED);
    DrawMenuBar(hwnd);
    SetCursor(LoadCursorW(NULL, IDC_ARROW));
}
