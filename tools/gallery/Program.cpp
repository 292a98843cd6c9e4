/*
 * Starts a copy of the program, finds its visible window and ends it again. Start fills m_pi and
 * m_hwnd, which Close relies on, and the destructor ends a process still running. WaitForWindow
 * polls ShownWindows, whose enumeration gathers matches in a WindowSearch passed through lParam.
 */
#include "tools/gallery/Program.h"

#include <fstream>

CTessmar::~CTessmar()
{
    if (m_pi.hProcess == NULL)
        return;
    // A timeout of 0 only asks whether the process still runs, without waiting.
    if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_pi.hProcess, 1);
    CloseHandle(m_pi.hThread);
    CloseHandle(m_pi.hProcess);
}

void CTessmar::WriteIni(const std::string& strKeys) const
{
    std::ofstream((m_strDir + L"\\Tessmar.ini").c_str(), std::ios::binary | std::ios::trunc)
        << "[Tessmar]\r\n" << strKeys;
}

namespace {
struct WindowSearch {
    const wchar_t* pszClass;
    DWORD dwProcessId;
    std::vector<HWND> found;
};
}

static BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lParam)
{
    WindowSearch* pSearch = reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwnd, &dwProcessId);
    wchar_t szClass[64];
    GetClassNameW(hwnd, szClass, 64);
    if ((pSearch->dwProcessId == 0 || dwProcessId == pSearch->dwProcessId)
        && lstrcmpW(szClass, pSearch->pszClass) == 0 && IsWindowVisible(hwnd))
        pSearch->found.push_back(hwnd);
    // TRUE keeps the enumeration going, so all matches are gathered.
    return TRUE;
}

std::vector<HWND> ShownWindows(const wchar_t* pszClass, DWORD dwProcessId)
{
    WindowSearch search = { pszClass, dwProcessId, {} };
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(const wchar_t* pszClass, DWORD dwProcessId)
{
    HWND hwnd = NULL;
    WaitUntil([&] {
        const std::vector<HWND> found = ShownWindows(pszClass, dwProcessId);
        hwnd = found.empty() ? NULL : found.front();
        return hwnd != NULL;
    });
    return hwnd;
}

bool CTessmar::Start()
{
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    std::wstring strCommand = L"\"" + m_strDir + L"\\Tessmar.exe\"";
    // CreateProcessW may write to its command line, hence the modifiable string; the quotes keep a
    // path with spaces whole.
    if (!CreateProcessW(NULL, &strCommand[0], NULL, NULL, FALSE, 0, NULL, m_strDir.c_str(), &si, &m_pi))
        return false;
    m_hwnd = WaitForWindow(L"Tessmar", m_pi.dwProcessId);
    return m_hwnd != NULL;
}

bool CTessmar::Close()
{
    PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
    // The process handle stays open for the destructor to close.
    return WaitForSingleObject(m_pi.hProcess, 10000) == WAIT_OBJECT_0;
}
