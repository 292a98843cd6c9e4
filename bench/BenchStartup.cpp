// Starting Tessmar against starting a minimal Win32 window of the same size and place, side by
// side in one run: the time from CreateProcess until the screen shows the window's picture,
// and the private bytes each holds once it has painted, the difference counted in frame
// bitmaps of the default gauge. With --account it also tells where the difference lies: it
// starts the minimal window with each library that Tessmar loads and it does not, and it runs
// the gauge's start step by step in a fresh process of its own (--steps).
// Usage: bench_startup [ROUNDS] [--account]
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/Tray.h"
#include "app/WindowSetup.h"
#include "bench/BenchSupport.h"
#include "copies/Plural.h"
#include "gauge/View.h"
#include "probes/ProcessMemory.h"
#include "window/Shape.h"

namespace {

// The default gauge (a half circle of radius 110 below its centre) with its centre here.
const POINT kCentre = { 640, 512 };
const int kRadius = 110;
// Inside the half disc, around the centre: mostly background once painted.
const RECT kWatched = { kCentre.x - 60, kCentre.y + 8, kCentre.x + 60, kCentre.y + 88 };
const COLORREF kBackground = 0xFFFF80;

// Tessmar in a folder of its own, with a settings file that only places the centre.
std::wstring PrepareTessmar()
{
    const std::wstring strDir = OwnDir() + L"\\bench-startup";
    CreateDirectoryW(strDir.c_str(), NULL);
    CopyFileW((OwnDir() + L"\\Tessmar.exe").c_str(), (strDir + L"\\Tessmar.exe").c_str(), FALSE);
    CopyFileW((OwnDir() + L"\\Tesshook.dll").c_str(), (strDir + L"\\Tesshook.dll").c_str(), FALSE);
    return strDir;
}

void WriteTessmarIni(const std::wstring& strDir)
{
    const std::wstring strIni = strDir + L"\\Tessmar.ini";
    DeleteFileW(strIni.c_str());
    WritePrivateProfileStringW(L"Tessmar", L"GENTEN_PT_X", std::to_wstring(kCentre.x).c_str(), strIni.c_str());
    WritePrivateProfileStringW(L"Tessmar", L"GENTEN_PT_Y", std::to_wstring(kCentre.y).c_str(), strIni.c_str());
}

// The share of the watched pixels that the screen shows in the background colour.
double ShownShare()
{
    const int cx = kWatched.right - kWatched.left, cy = kWatched.bottom - kWatched.top;
    BITMAPINFO bmi = {};
    bmi.bmiHeader = { sizeof(BITMAPINFOHEADER), cx, -cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    void* pBits = nullptr;
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateDIBSection(hdcScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, cx, cy, hdcScreen, kWatched.left, kWatched.top, SRCCOPY);
    ReleaseDC(NULL, hdcScreen);
    GdiFlush();
    const DWORD dwWanted = (GetRValue(kBackground) << 16) | (GetGValue(kBackground) << 8) | GetBValue(kBackground);
    const DWORD* p = static_cast<const DWORD*>(pBits);
    const long n = (long)std::count_if(p, p + cx * cy, [=](DWORD d) { return (d & 0xFFFFFF) == dwWanted; });
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
    return (double)n / (cx * cy);
}

struct Started {
    double dSeconds;
    size_t cbPrivate;
    SIZE sizeWindow;
    std::set<std::string> modules;
};

struct WindowSearch {
    DWORD dwProcessId;
    HWND hwnd;
};

BOOL CALLBACK FindShownWindow(HWND hwnd, LPARAM lParam)
{
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hwnd, &dwProcess);
    if (dwProcess != search.dwProcessId || !IsWindowVisible(hwnd))
        return TRUE;
    search.hwnd = hwnd;
    return FALSE;
}

std::set<std::string> ModulesOf(HANDLE hProcess)
{
    std::set<std::string> names;
    HMODULE modules[1024];
    DWORD cb = 0;
    if (!EnumProcessModules(hProcess, modules, sizeof(modules), &cb))
        return names;
    for (DWORD i = 0; i < cb / sizeof(HMODULE); i++) {
        char szName[MAX_PATH] = {};
        GetModuleBaseNameA(hProcess, modules[i], szName, MAX_PATH);
        for (char* p = szName; *p != '\0'; p++)
            *p = (char)std::tolower((unsigned char)*p);
        names.insert(szName);
    }
    return names;
}

// Starts the program, waits until a third of the watched pixels show the picture, lets it
// settle, reads its private bytes, window and libraries, and closes it. dSeconds is negative
// when it never showed.
Started StartOnce(const std::wstring& strCommand, const std::wstring& strDir)
{
    // The watched pixels must not show the colour before the program starts.
    const double tWait = Now();
    while (ShownShare() > 0.01) {
        if (Now() - tWait > 10.0)
            return { -1.0, 0, {}, {} };
        Sleep(20);
    }
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNOACTIVATE;
    PROCESS_INFORMATION pi = {};
    std::wstring strLine = strCommand;
    const double t0 = Now();
    if (!CreateProcessW(NULL, &strLine[0], NULL, NULL, FALSE, 0, NULL, strDir.c_str(), &si, &pi))
        return { -1.0, 0, {}, {} };
    Started started = { -1.0, 0, {}, {} };
    while (Now() - t0 < 20.0) {
        if (ShownShare() > 0.33) {
            started.dSeconds = Now() - t0;
            break;
        }
        Sleep(1);
    }
    Sleep(500);
    started.cbPrivate = PrivateBytesOf(pi.hProcess);
    started.modules = ModulesOf(pi.hProcess);
    WindowSearch search = { pi.dwProcessId, NULL };
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (search.hwnd != NULL) {
        RECT rc;
        GetWindowRect(search.hwnd, &rc);
        started.sizeWindow = { rc.right - rc.left, rc.bottom - rc.top };
        PostMessageW(search.hwnd, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return started;
}

// The minimal window on the default gauge's window rectangle, loading the libraries given.
std::wstring WindowCommand(const std::string& strLibraries)
{
    wchar_t sz[200];
    swprintf(sz, 200, L"\"%ls\\bench_window.exe\" %ld %ld %d %d ", OwnDir().c_str(), kCentre.x - kRadius,
             kCentre.y - kRadius, 2 * kRadius + 2, 2 * kRadius + 2);
    return sz + std::wstring(strLibraries.begin(), strLibraries.end());
}

double Megabytes(double cb)
{
    return cb / 1048576.0;
}

// The median private bytes of three starts of the minimal window loading those libraries.
double MinimalWindowBytes(const std::string& strLibraries)
{
    std::vector<double> bytes;
    for (int i = 0; i < 3; i++)
        bytes.push_back((double)StartOnce(WindowCommand(strLibraries), OwnDir()).cbPrivate);
    return Median(bytes);
}

// What the libraries that Tessmar loads beyond the minimal window's add to the minimal window,
// and GDI+ started on top of them.
void PrintLibraries(const Started& tessmar, const Started& window)
{
    std::string strExtra;
    for (const std::string& strName : tessmar.modules)
        if (window.modules.count(strName) == 0 && strName != "tessmar.exe")
            strExtra += strName + " ";
    const double cbBase = MinimalWindowBytes("");
    const double cbLibraries = MinimalWindowBytes(strExtra);
    const double cbGdiplus = MinimalWindowBytes(strExtra + "+gdiplus");
    std::printf("libraries Tessmar loads and the minimal window does not: %s\n", strExtra.c_str());
    std::printf("  the minimal window with all of them: %+.2f MB; with GDI+ started as well: %+.2f MB (medians of "
                "3 starts)\n",
                Megabytes(cbLibraries - cbBase), Megabytes(cbGdiplus - cbBase));
}

LRESULT CALLBACK StepsWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        PaintGauge(hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The gauge's start in this fresh process, one step at a time, with what each step adds to the
// private bytes. GDI+ was started before main, with the gauge object.
void RunSteps()
{
    HINSTANCE hinst = GetModuleHandleW(NULL);
    size_t cbLast = PrivateBytesOf(GetCurrentProcess());
    std::string strSteps;
    const auto step = [&cbLast, &strSteps](const char* pszStep) {
        DrainQueue();
        const size_t cb = PrivateBytesOf(GetCurrentProcess());
        char sz[100];
        std::snprintf(sz, sizeof(sz), "%s %+.2f MB, ", pszStep, Megabytes((double)cb - (double)cbLast));
        strSteps += sz;
        cbLast = cb;
    };
    WNDCLASSW wc = {};
    wc.lpfnWndProc = StepsWndProc;
    wc.hInstance = hinst;
    wc.lpszClassName = L"TessmarBenchSteps";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"steps", WS_POPUP, 0, 0, 240, 240, NULL, NULL,
                                hinst, NULL);
    step("the window");
    g_view.m_ptOrigin = kCentre;
    SetUpWindow(hwnd);
    step("the set-up (cursors, fonts, the first frame)");
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
    step("the first paint");
    AddTrayIcon(hwnd, g_view.m_nIconIndex);
    step("the tray icon");
    g_hookMouse.Set(hwnd);
    step("the mouse hook");
    g_hookMouse.Release(hwnd);
    DeleteTrayIcon(hwnd);
    DestroyWindow(hwnd);
    std::printf("  the gauge's start step by step in a fresh process: %s\n", strSteps.c_str());
}

// This program again, in a process of its own, for the steps.
void StartSteps()
{
    std::wstring strLine = L"\"" + OwnDir() + L"\\bench_startup.exe\" --steps";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi = {};
    std::fflush(stdout);
    if (!CreateProcessW(NULL, &strLine[0], NULL, NULL, TRUE, 0, NULL, OwnDir().c_str(), &si, &pi))
        return;
    WaitForSingleObject(pi.hProcess, 30000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--steps") == 0) {
        RunSteps();
        return 0;
    }
    const int nRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const bool bAccount = argc > 2 && std::strcmp(argv[2], "--account") == 0;
    const std::wstring strTessmarDir = PrepareTessmar();
    const std::wstring strTessmar = L"\"" + strTessmarDir + L"\\Tessmar.exe\"";
    const std::wstring strWindow = WindowCommand("");

    // One start of each first, so that neither pays for loading the system's libraries.
    WriteTessmarIni(strTessmarDir);
    StartOnce(strTessmar, strTessmarDir);
    StartOnce(strWindow, OwnDir());
    std::vector<double> tessmarTimes, windowTimes, tessmarBytes, windowBytes;
    Started t = {}, w = {};
    for (int i = 0; i < nRounds; i++) {
        WriteTessmarIni(strTessmarDir);
        t = StartOnce(strTessmar, strTessmarDir);
        w = StartOnce(strWindow, OwnDir());
        if (t.dSeconds < 0 || w.dSeconds < 0) {
            std::printf("a window never showed its picture, or another window covers it\n");
            return 1;
        }
        tessmarTimes.push_back(t.dSeconds);
        windowTimes.push_back(w.dSeconds);
        tessmarBytes.push_back((double)t.cbPrivate);
        windowBytes.push_back((double)w.cbPrivate);
    }
    const double dT = Median(tessmarTimes), dW = Median(windowTimes);
    const double dTb = Median(tessmarBytes), dWb = Median(windowBytes);
    // The frame bitmap is as large as the window, four bytes a pixel.
    const double cbFrame = 4.0 * t.sizeWindow.cx * t.sizeWindow.cy;
    std::printf("Starting the default gauge against a minimal Win32 window, medians of %d rounds\n", nRounds);
    std::printf("start to first paint: Tessmar %.1f ms, minimal window %.1f ms, ratio %.2f\n", dT * 1e3, dW * 1e3,
                dT / dW);
    std::printf("private bytes once painted: Tessmar %.2f MB, minimal window %.2f MB, ratio %.2f; above it "
                "%.2f MB, in frame bitmaps of the default gauge (%ldx%ld, %.0f KB) %.1f\n",
                Megabytes(dTb), Megabytes(dWb), dWb > 0 ? dTb / dWb : 0.0, Megabytes(dTb - dWb), t.sizeWindow.cx,
                t.sizeWindow.cy, cbFrame / 1024.0, (dTb - dWb) / cbFrame);
    if (bAccount) {
        PrintLibraries(t, w);
        StartSteps();
    }
    PrintSummary("start-vs-minimal", dT / dW);
    PrintSummary("private-bytes-above-minimal-frames", (dTb - dWb) / cbFrame);
    return 0;
}
