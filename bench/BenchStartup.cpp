// Starting Tessmar against starting a minimal Win32 window under the same system, side by side
// in one run: the time from CreateProcess until the screen shows the window's picture, and the
// private bytes each holds once it has painted. Usage: bench_startup [ROUNDS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "tests/support/ProcessMemory.h"

namespace {

// Both windows cover this square; both paint it mostly in the gauge's default background.
const RECT kSquare = { 440, 312, 842, 714 };
const COLORREF kBackground = 0xFFFF80;

// Tessmar in a folder of its own, with a settings file that puts a full circle on the square.
std::wstring PrepareTessmar()
{
    const std::wstring strDir = OwnDir() + L"\\bench-startup";
    CreateDirectoryW(strDir.c_str(), NULL);
    CopyFileW((OwnDir() + L"\\Tessmar.exe").c_str(), (strDir + L"\\Tessmar.exe").c_str(), FALSE);
    CopyFileW((OwnDir() + L"\\Tesshook.dll").c_str(), (strDir + L"\\Tesshook.dll").c_str(), FALSE);
    const std::wstring strIni = strDir + L"\\Tessmar.ini";
    DeleteFileW(strIni.c_str());
    const wchar_t* const kKeys[][2] = { { L"GENTEN_PT_X", L"640" }, { L"GENTEN_PT_Y", L"512" },
                                        { L"SHAPE_KIND", L"360" }, { L"TESSMAR_RADIUS", L"200" } };
    for (const auto& key : kKeys)
        WritePrivateProfileStringW(L"Tessmar", key[0], key[1], strIni.c_str());
    return strDir;
}

// The share of the square's pixels that the screen shows in the background colour.
double ShownShare()
{
    const int cx = kSquare.right - kSquare.left, cy = kSquare.bottom - kSquare.top;
    BITMAPINFO bmi = {};
    bmi.bmiHeader = { sizeof(BITMAPINFOHEADER), cx, -cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    void* pBits = nullptr;
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateDIBSection(hdcScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, cx, cy, hdcScreen, kSquare.left, kSquare.top, SRCCOPY);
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
};

BOOL CALLBACK CloseProcessWindows(HWND hwnd, LPARAM lParam)
{
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hwnd, &dwProcess);
    if (dwProcess == (DWORD)lParam)
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
    return TRUE;
}

// Starts the program, waits until a third of the square shows the picture, lets it settle,
// reads its private bytes and closes it. dSeconds is negative when it never showed.
Started StartOnce(const std::wstring& strCommand, const std::wstring& strDir)
{
    // The square must not show the colour before the program starts.
    const double tWait = Now();
    while (ShownShare() > 0.01) {
        if (Now() - tWait > 10.0)
            return { -1.0, 0 };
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
        return { -1.0, 0 };
    double dSeconds = -1.0;
    while (Now() - t0 < 20.0) {
        if (ShownShare() > 0.33) {
            dSeconds = Now() - t0;
            break;
        }
        Sleep(1);
    }
    Sleep(500);
    const size_t cbPrivate = PrivateBytesOf(pi.hProcess);
    EnumWindows(CloseProcessWindows, (LPARAM)pi.dwProcessId);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return { dSeconds, cbPrivate };
}

} // namespace

int main(int argc, char** argv)
{
    const int nRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::wstring strTessmarDir = PrepareTessmar();
    const std::wstring strTessmar = L"\"" + strTessmarDir + L"\\Tessmar.exe\"";
    wchar_t szWindow[200];
    swprintf(szWindow, 200, L"\"%ls\\bench_window.exe\" %ld %ld %ld %ld", OwnDir().c_str(), kSquare.left, kSquare.top,
             kSquare.right - kSquare.left, kSquare.bottom - kSquare.top);

    // One start of each first, so that neither pays for loading the system's libraries.
    StartOnce(strTessmar, strTessmarDir);
    StartOnce(szWindow, OwnDir());
    std::vector<double> tessmarTimes, windowTimes, tessmarBytes, windowBytes;
    for (int i = 0; i < nRounds; i++) {
        const Started t = StartOnce(strTessmar, strTessmarDir);
        const Started w = StartOnce(szWindow, OwnDir());
        if (t.dSeconds < 0 || w.dSeconds < 0) {
            std::printf("a window never showed its picture, or another window covers the square\n");
            return 1;
        }
        tessmarTimes.push_back(t.dSeconds);
        windowTimes.push_back(w.dSeconds);
        tessmarBytes.push_back((double)t.cbPrivate);
        windowBytes.push_back((double)w.cbPrivate);
    }
    const double dT = Median(tessmarTimes), dW = Median(windowTimes);
    const double dTb = Median(tessmarBytes), dWb = Median(windowBytes);
    std::printf("Starting Tessmar against a minimal Win32 window, medians of %d rounds\n", nRounds);
    std::printf("start to first paint: Tessmar %.1f ms, minimal window %.1f ms, ratio %.2f\n", dT * 1e3, dW * 1e3,
                dT / dW);
    std::printf("private bytes once painted: Tessmar %.2f MB, minimal window %.2f MB, ratio %.2f\n", dTb / 1048576.0,
                dWb / 1048576.0, dWb > 0 ? dTb / dWb : 0.0);
    return 0;
}
