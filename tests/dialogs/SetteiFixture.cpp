#include "tests/dialogs/SetteiFixture.h"

#include "dialogs/Settei.h"

void SetteiDialogTest::TearDown()
{
    CloseSettingsDialog();
    GaugeWindowTest::TearDown();
}

HWND SetteiDialogTest::OpenDialog(const std::string& strIniBody)
{
    if (OpenGauge(strIniBody) == NULL)
        return NULL;
    OpenSettingsDialog(m_hwnd);
    m_hDlg = g_hSetteiDlg;
    PumpMessages();
    return m_hDlg;
}

std::wstring SetteiDialogTest::Text(int nId) const
{
    wchar_t sz[256] = {};
    GetDlgItemTextW(m_hDlg, nId, sz, 256);
    return sz;
}

void SetteiDialogTest::Click(int nId) const
{
    SendMessageW(Item(nId), BM_CLICK, 0, 0);
}

void SetteiDialogTest::Select(int nId, int nIndex) const
{
    SendMessageW(Item(nId), CB_SETCURSEL, nIndex, 0);
    SendMessageW(m_hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(nId)));
}

std::vector<std::wstring> SetteiDialogTest::ListItems(int nId) const
{
    std::vector<std::wstring> items;
    const int nCount = (int)SendMessageW(Item(nId), CB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; i++) {
        wchar_t sz[64] = {};
        if (SendMessageW(Item(nId), CB_GETLBTEXTLEN, i, 0) < 64)
            SendMessageW(Item(nId), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(sz));
        items.push_back(sz);
    }
    return items;
}

int SetteiDialogTest::Selection(int nId) const
{
    return (int)SendMessageW(Item(nId), CB_GETCURSEL, 0, 0);
}

void SetteiDialogTest::Key(int nId, UINT vk) const
{
    SendMessageW(Item(nId), WM_KEYDOWN, vk, 1);
    SendMessageW(Item(nId), WM_KEYUP, vk, 0xC0000001);
}
