// One copy of the program in a scratch folder, started and watched from another process.
#pragma once

#include <windows.h>

#include <string>

class CGaugeProcess {
public:
    // Makes the folder bin/e2e/<name> afresh with Tessmar.exe and Tesshook.dll in it.
    explicit CGaugeProcess(const std::wstring& strName);
    // Uses a folder that already holds the program, such as an unzipped package.
    struct ExistingFolder {
        std::wstring strDir;
    };
    explicit CGaugeProcess(const ExistingFolder& folder);
    ~CGaugeProcess();
    CGaugeProcess(const CGaugeProcess&) = delete;
    CGaugeProcess& operator=(const CGaugeProcess&) = delete;

    const std::wstring& Dir() const { return m_strDir; }
    std::wstring IniPath() const { return m_strDir + L"\\Tessmar.ini"; }
    void WriteIni(const std::string& strBody) const;

    bool Start(int nCmdShow = SW_SHOWNORMAL);
    // The gauge window of this process, shown or hidden; NULL after the timeout.
    HWND WaitWindow(DWORD msTimeout = 10000);
    HWND Window() const { return m_hwnd; }
    // The exit code, or STILL_ACTIVE when the process outlived the timeout.
    DWORD WaitExit(DWORD msTimeout = 10000);
    void Kill();

private:
    std::wstring m_strDir;
    PROCESS_INFORMATION m_pi = {};
    HWND m_hwnd = NULL;
};

// The window's region in client coordinates holds the point.
bool RegionHolds(HWND hwnd, int x, int y);
// Polls until the condition holds; false when it never did within the timeout.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD msTimeout = 5000)
{
    const DWORD dwStart = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - dwStart > msTimeout)
            return false;
        Sleep(10);
    }
    return true;
}
