// The modal about box.
#pragma once

#include <windows.h>

#include "dialogs/DlgBase.h"

class CAbout : public CDlgBase {};

// The open about box, NULL while none is open: the menus and the cursor shaping look here.
extern CAbout* g_pAbout;

INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the about box owned by hwnd until the user ends it.
void ShowAboutBox(HWND hwnd);
