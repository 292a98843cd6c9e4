// The real gauge with the real settings dialog open on it, created from the built resources.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/GaugeFixture.h"

class SetteiDialogTest : public GaugeWindowTest {
protected:
    void TearDown() override;

    // Opens the gauge from the INI body, then the dialog as ID_SETTINGS does.
    HWND OpenDialog(const std::string& strIniBody = std::string());

    HWND Item(int nId) const { return GetDlgItem(m_hDlg, nId); }
    bool Enabled(int nId) const { return IsWindowEnabled(Item(nId)) != FALSE; }
    bool Checked(int nId) const { return IsDlgButtonChecked(m_hDlg, nId) == BST_CHECKED; }
    bool ApplyEnabled() const { return Enabled(1000); }
    std::wstring Text(int nId) const;

    // A button pressed as the mouse does: the button itself notifies the dialog.
    void Click(int nId) const;
    // A list selection as the user makes it: selection, then the list's notification.
    void Select(int nId, int nIndex) const;
    std::vector<std::wstring> ListItems(int nId) const;
    int Selection(int nId) const;
    // A key pressed on a control, as the focused control receives it.
    void Key(int nId, UINT vk) const;

    HWND m_hDlg = NULL;
};
