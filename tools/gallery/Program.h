// The real program run from outside for the gallery: copies started from one folder, their
// windows found, commands posted to them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Polls until the condition holds; false when it never did within the timeout.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD msTimeout = 10000)
{
    const DWORD dwStart = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - dwStart > msTimeout)
            return false;
        Sleep(20);
    }
    return true;
}

// One running copy of Tessmar.exe. The copies of one folder share its hook library, and so
// one cursor; each reads the folder's Tessmar.ini when its window is created.
class CTessmar {
public:
    explicit CTessmar(const std::wstring& strDir) : m_strDir(strDir) {}
    ~CTessmar();
    CTessmar(const CTessmar&) = delete;
    CTessmar& operator=(const CTessmar&) = delete;

    void WriteIni(const std::string& strKeys) const;
    // Starts the copy and waits for its gauge window; false when none came up.
    bool Start();
    HWND Window() const { return m_hwnd; }
    DWORD ProcessId() const { return m_pi.dwProcessId; }
    void Command(WORD wId) const { PostMessageW(m_hwnd, WM_COMMAND, wId, 0); }
    // Closes the gauge as its user would and waits for the process to end.
    bool Close();

private:
    std::wstring m_strDir;
    PROCESS_INFORMATION m_pi = {};
    HWND m_hwnd = NULL;
};

// The shown top-level windows of a class, of one process or (process id 0) of any.
std::vector<HWND> ShownWindows(const wchar_t* pszClass, DWORD dwProcessId = 0);
// The first one to appear within the timeout; NULL when none did.
HWND WaitForWindow(const wchar_t* pszClass, DWORD dwProcessId = 0);
