// The modeless settings dialog and its working copy of the gauge's settings.
#pragma once

#include <windows.h>

#include "dialogs/DlgBase.h"
#include "gauge/Settings.h"

// The working copy is the settings themselves; only the values the dialog edits go back.
class CSetteiDlg : public CDlgBase, public CGaugeSettings {
public:
    CSetteiDlg();
    virtual ~CSetteiDlg();

    bool m_bLayeredAvailable;    // read only here
    HICON m_hIconHalf;
    HICON m_hIconQuarter;
    HICON m_hIconFull;
    HBITMAP m_hbmBackground;
    HBITMAP m_hbmValue;
    HBITMAP m_hbmScale;
    HBITMAP m_hbmTurnMark;
    HBITMAP m_hbmSizeMark;
};

// The one working copy while the dialog exists, else NULL; g_hSetteiDlg is its window.
extern CSetteiDlg* g_pSetteiDlg;
extern HWND g_hSetteiDlg;

// ID_SETTINGS: creates the working copy when there is none, then shows the dialog.
void OpenSettingsDialog(HWND hwndMain);
// ID_SETTINGS_CLOSED: destroys the dialog and drops the working copy.
void CloseSettingsDialog();
// OK and Apply: the working copy goes into the gauge, which is rebuilt and shown; then the
// gauge window gets ID_SETTINGS_APPLIED, so that its tray icon can follow.
void ApplySettings(HWND hwndMain);
// A command given from the gauge leaves an open settings dialog active.
void ReactivateSettingsDialog();

// Where the decimals of a unit live in the working copy; NULL for degrees-minutes.
int* DecimalsOfUnit(CGaugeSettings& s, int nMeasureKind);

INT_PTR CALLBACK SetteiDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
