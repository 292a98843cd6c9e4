// One copy of the program in a scratch folder, started and watched from another process.
#pragma once

#include <windows.h>

#include <string>

class CGaugeProcess {
public:
    // Makes the folder bin/e2e/<name> afresh with Tessmar.exe and Tesshook.dll in it. Copies
    // share the hook only when they load the same library file: several copies go into one
    // folder under different program names (and so with INI files of their own). An empty
    // name puts the copy beside the test, sharing the test's own hook library.
    explicit CGaugeProcess(const std::wstring& strName, const std::wstring& strProgram = L"Tessmar");
    // Uses a folder that already holds the program, such as an unzipped package.
    struct ExistingFolder {
        std::wstring strDir;
    };
    explicit CGaugeProcess(const ExistingFolder& folder);
    ~CGaugeProcess();
    CGaugeProcess(const CGaugeProcess&) = delete;
    CGaugeProcess& operator=(const CGaugeProcess&) = delete;

    const std::wstring& Dir() const { return m_strDir; }
    std::wstring IniPath() const { return m_strDir + L"\\" + m_strProgram + L".ini"; }
    void WriteIni(const std::string& strBody) const;

    bool Start(int nCmdShow = SW_SHOWNORMAL);
    // The gauge window of this process, shown or hidden; NULL after the timeout.
    HWND WaitWindow(DWORD msTimeout = 10000);
    // The INI file written when strIni is not empty, the program started and its window
    // waited for; NULL when it does not come.
    HWND Open(const std::string& strIni, int nCmdShow = SW_SHOWNORMAL);
    // Esc as the user presses it: the exit code, or STILL_ACTIVE when the program stays.
    DWORD CloseWithEsc();
    // A key of the program's INI file as it is on disk now.
    std::string Ini(const char* pszKey) const;
    HWND Window() const { return m_hwnd; }
    // The exit code, or STILL_ACTIVE when the process outlived the timeout.
    DWORD WaitExit(DWORD msTimeout = 10000);
    void Kill();
    // Stops and resumes the program's user-interface thread: what is posted to the gauge
    // meanwhile waits in its queue.
    void Freeze();
    void Thaw();

private:
    std::wstring m_strDir;
    std::wstring m_strProgram;
    PROCESS_INFORMATION m_pi = {};
    HWND m_hwnd = NULL;
};

// Moves the real cursor there with SendInput, by the pixel beside first, until it holds:
// Wine does not hand the mouse hook the move that takes the cursor out of a window, only the
// next one, and a window under the cursor can echo an earlier position after a later one.
// Returns where the cursor is. Where the hook is blind to the desktop, the
// first call spreads a window of this program's bitness over it (the backdrop program beside
// the test, which ends with this process), so that moves over bare desktop reach the hook.
POINT SendCursorTo(int x, int y);
// Under Wine a global mouse hook sees no moves over windows of the other bitness, and the
// desktop's own windows (explorer's) are 64-bit: true for a 32-bit program there.
bool HookBlindToDesktop();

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
