#include "tests/e2e/Driver.h"

#include "tests/e2e/Input.h"
#include "tests/support/Files.h"

static void MakeFreshFolder(const std::wstring& strDir, const std::wstring& strProgram)
{
    CreateDirectoryW((ExeDir() + L"\\e2e").c_str(), NULL);
    CreateDirectoryW(strDir.c_str(), NULL);
    DeleteFileW((strDir + L"\\" + strProgram + L".ini").c_str());
    const std::wstring strExe = strDir + L"\\" + strProgram + L".exe";
    if (lstrcmpiW(strExe.c_str(), (ExeDir() + L"\\Tessmar.exe").c_str()) != 0)
        CopyFileW((ExeDir() + L"\\Tessmar.exe").c_str(), strExe.c_str(), FALSE);
    // A library that a running copy has loaded stays as it is.
    if (strDir != ExeDir())
        CopyFileW((ExeDir() + L"\\Tesshook.dll").c_str(), (strDir + L"\\Tesshook.dll").c_str(), FALSE);
}

CGaugeProcess::CGaugeProcess(const std::wstring& strName, const std::wstring& strProgram)
    : m_strDir(strName.empty() ? ExeDir() : ExeDir() + L"\\e2e\\" + strName), m_strProgram(strProgram)
{
    MakeFreshFolder(m_strDir, m_strProgram);
}

CGaugeProcess::CGaugeProcess(const ExistingFolder& folder) : m_strDir(folder.strDir), m_strProgram(L"Tessmar") {}

CGaugeProcess::~CGaugeProcess()
{
    Kill();
}

void CGaugeProcess::WriteIni(const std::string& strBody) const
{
    WriteFileText(IniPath(), "[Tessmar]\r\n" + strBody);
}

bool CGaugeProcess::Start(int nCmdShow)
{
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = (WORD)nCmdShow;
    std::wstring strCommand = L"\"" + m_strDir + L"\\" + m_strProgram + L".exe\"";
    m_hwnd = NULL;
    return CreateProcessW(NULL, &strCommand[0], NULL, NULL, FALSE, 0, NULL, m_strDir.c_str(), &si,
                          &m_pi) != FALSE;
}

namespace {
struct WindowSearch {
    DWORD dwProcessId;
    HWND hwnd;
};
}

// The window exists from the start of its WM_CREATE; it has its outline once the set-up there
// has placed it. WaitForInputIdle alone does not always hold the search back that long.
static bool HasOutline(HWND hwnd)
{
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    const bool bSet = GetWindowRgn(hwnd, hrgn) != ERROR;
    DeleteObject(hrgn);
    return bSet;
}

static BOOL CALLBACK FindProcessGauge(HWND hwnd, LPARAM lParam)
{
    WindowSearch* pSearch = reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwnd, &dwProcessId);
    wchar_t szClass[32];
    GetClassNameW(hwnd, szClass, 32);
    if (dwProcessId != pSearch->dwProcessId || lstrcmpW(szClass, L"Tessmar") != 0 || !HasOutline(hwnd))
        return TRUE;
    pSearch->hwnd = hwnd;
    return FALSE;
}

HWND CGaugeProcess::WaitWindow(DWORD msTimeout)
{
    WaitForInputIdle(m_pi.hProcess, msTimeout);
    const DWORD dwStart = GetTickCount();
    WindowSearch search = { m_pi.dwProcessId, NULL };
    while (search.hwnd == NULL && GetTickCount() - dwStart < msTimeout) {
        EnumWindows(FindProcessGauge, reinterpret_cast<LPARAM>(&search));
        if (search.hwnd == NULL)
            Sleep(20);
    }
    m_hwnd = search.hwnd;
    // A shown gauge's first paint may still be on its way, and tests read the screen.
    HWND hwnd = m_hwnd;
    if (hwnd != NULL)
        WaitUntil([hwnd] { return !IsWindowVisible(hwnd) || !GetUpdateRect(hwnd, NULL, FALSE); }, 2000);
    return m_hwnd;
}

HWND CGaugeProcess::Open(const std::string& strIni, int nCmdShow)
{
    if (!strIni.empty())
        WriteIni(strIni);
    return Start(nCmdShow) ? WaitWindow() : NULL;
}

DWORD CGaugeProcess::CloseWithEsc()
{
    PostMessageW(m_hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    return WaitExit();
}

std::string CGaugeProcess::Ini(const char* pszKey) const
{
    return IniValue(IniPath(), pszKey);
}

DWORD CGaugeProcess::WaitExit(DWORD msTimeout)
{
    if (m_pi.hProcess == NULL)
        return STILL_ACTIVE;
    WaitForSingleObject(m_pi.hProcess, msTimeout);
    DWORD dwCode = STILL_ACTIVE;
    GetExitCodeProcess(m_pi.hProcess, &dwCode);
    return dwCode;
}

void CGaugeProcess::Kill()
{
    if (m_pi.hProcess == NULL)
        return;
    if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_pi.hProcess, 1);
        WaitForSingleObject(m_pi.hProcess, 5000);
    }
    CloseHandle(m_pi.hThread);
    CloseHandle(m_pi.hProcess);
    m_pi = {};
}

void CGaugeProcess::Freeze()
{
    SuspendThread(m_pi.hThread);
}

void CGaugeProcess::Thaw()
{
    ResumeThread(m_pi.hThread);
}

bool HookBlindToDesktop()
{
    BOOL bWow64 = FALSE;
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr
        && IsWow64Process(GetCurrentProcess(), &bWow64) && bWow64;
}

static BOOL CALLBACK FindBackdrop(HWND hwnd, LPARAM lParam)
{
    WindowSearch* pSearch = reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwnd, &dwProcessId);
    wchar_t szClass[32];
    GetClassNameW(hwnd, szClass, 32);
    if (dwProcessId != pSearch->dwProcessId || lstrcmpW(szClass, L"TessmarTestBackdrop") != 0 || !IsWindowVisible(hwnd))
        return TRUE;
    pSearch->hwnd = hwnd;
    return FALSE;
}

// Started once, and shown before the first move goes over it.
static void SpreadBackdrop()
{
    static bool s_bSpread = false;
    if (s_bSpread || !HookBlindToDesktop())
        return;
    s_bSpread = true;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    std::wstring strCommand = L"\"" + ExeDir() + L"\\backdrop.exe\" " + std::to_wstring(GetCurrentProcessId());
    if (!CreateProcessW(NULL, &strCommand[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return;
    WindowSearch search = { pi.dwProcessId, NULL };
    WaitUntil([&search] {
        EnumWindows(FindBackdrop, reinterpret_cast<LPARAM>(&search));
        return search.hwnd != NULL;
    });
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

POINT SendCursorTo(int x, int y)
{
    SpreadBackdrop();
    // The pixel beside first: a move to where the cursor already is reaches no hook.
    const LONG cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    // Normalised coordinates rounded up, so that they map back onto the very pixel.
    in.mi.dx = ((x - 1) * 65536 + cx - 1) / cx;
    in.mi.dy = (y * 65536 + cy - 1) / cy;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof(in));
    Sleep(30);
    MouseMoveTo(x, y);
    POINT pt;
    GetCursorPos(&pt);
    return pt;
}

bool RegionHolds(HWND hwnd, int x, int y)
{
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    const bool bIn = GetWindowRgn(hwnd, hrgn) != ERROR && PtInRegion(hrgn, x, y);
    DeleteObject(hrgn);
    return bIn;
}
