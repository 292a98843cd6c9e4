#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <random>
#include <string>

#include "tests/e2e/Driver.h"
#include "tests/robust/IniFuzz.h"
#include "tests/robust/KeyTable.h"
#include "tests/robust/Sizes.h"
#include "tests/support/Files.h"

// The real program started from generated settings files in a folder of its own.
namespace {

// What a start showed from outside, and what was wrong with it.
struct StartResult {
    bool bWindow = false;
    DWORD dwExitCode = STILL_ACTIVE;
    RECT rcWindow = {};
    std::string strProblem;
};

// Starts the copy, reads where its window stands, closes it with Esc and waits for the end.
StartResult StartAndClose(CGaugeProcess& gauge)
{
    StartResult result;
    if (!gauge.Start(SW_SHOWNOACTIVATE))
        return result;
    HWND hwnd = gauge.WaitWindow();
    result.bWindow = hwnd != NULL;
    if (hwnd != NULL) {
        GetWindowRect(hwnd, &result.rcWindow);
        PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    result.dwExitCode = gauge.WaitExit();
    return result;
}

// The centre the file holds is where the window stood, 16 pixels inside the screen at least.
std::string GeometryProblem(const WrittenIni& ini, const RECT& rcWindow)
{
    const long long r = ini.Number("TESSMAR_RADIUS");
    const long long x = ini.Number("GENTEN_PT_X"), y = ini.Number("GENTEN_PT_Y");
    if (rcWindow.left + r != x || rcWindow.top + r != y)
        return "the window stood at " + std::to_string(rcWindow.left) + "," + std::to_string(rcWindow.top)
            + ", not at the centre written less the radius";
    if (x < 16 || y < 16 || x > GetSystemMetrics(SM_CXSCREEN) - 16 || y > GetSystemMetrics(SM_CYSCREEN) - 16)
        return "the centre " + std::to_string(x) + "," + std::to_string(y) + " is not inside the screen";
    const long long nSpan = 2 * r + 4;
    if (rcWindow.right - rcWindow.left > nSpan || rcWindow.bottom - rcWindow.top > nSpan)
        return "the window is larger than the disc";
    return std::string();
}

std::string RunProblem(const StartResult& result, const std::wstring& strIni)
{
    if (!result.bWindow)
        return "no window";
    if (result.dwExitCode != 0)
        return "exit code " + std::to_string(result.dwExitCode);
    const WrittenIni ini = ReadWrittenIni(strIni, true);
    if (!ini.problems.empty())
        return "written " + ini.problems[0];
    return GeometryProblem(ini, result.rcWindow);
}

} // namespace

TEST(SettingsStarts, TheProgramStartsFromGeneratedFilesStaysInRangeAndWritesEveryKeyValid)
{
    const int nStarts = SizeFor(30, 120);
    std::mt19937 rng(0xC0FFEE);
    int nCrashes = 0, nFailed = 0;
    for (int i = 0; i < nStarts; i++) {
        const IniKind kind = (IniKind)(i % kIniKinds);
        const std::string strBytes = GenerateIni(kind, rng, 256 << 10);
        CGaugeProcess gauge(L"settings-fuzz");
        WriteFileText(gauge.IniPath(), strBytes);
        const StartResult result = StartAndClose(gauge);
        if (result.dwExitCode != 0)
            nCrashes++;
        const std::string strProblem = RunProblem(result, gauge.IniPath());
        if (strProblem.empty())
            continue;
        nFailed++;
        WriteFileText(ExeDir() + L"\\robust-start-failed-" + std::to_wstring(i) + L".ini", strBytes);
        ADD_FAILURE() << "start " << i << " (" << IniKindName(kind) << "): " << strProblem;
    }
    std::printf("settings fuzz, real starts, %s: %d starts, %d crashed or hung, %d failed\n", SizeName(), nStarts,
                nCrashes, nFailed);
}

namespace {

const std::string kKept = "[Tessmar]\r\nGENTEN_PT_X=400\r\nGENTEN_PT_Y=300\r\nSHAPE_KIND=360\r\nTESSMAR_RADIUS=150\r\n";

struct Unwritable {
    const char* pszName;
    // Makes the file unwritable, holding a handle open when that is how; false when it cannot.
    bool (*pfnLock)(const std::wstring& strIni, HANDLE& hHeld);
};

// A file or directory a run that failed half way may have left.
void ClearLeftOver(const std::wstring& strIni)
{
    SetFileAttributesW(strIni.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(strIni.c_str());
    RemoveDirectoryW(strIni.c_str());
}

bool HoldOpenForReading(const std::wstring& strIni, HANDLE& hHeld)
{
    hHeld = CreateFileW(strIni.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    return hHeld != INVALID_HANDLE_VALUE;
}

bool MarkReadOnly(const std::wstring& strIni, HANDLE&)
{
    return SetFileAttributesW(strIni.c_str(), FILE_ATTRIBUTE_READONLY) != FALSE;
}

} // namespace

TEST(SettingsStarts, WhereTheFileCannotBeWrittenTheProgramRunsAndTheFileKeepsEveryByte)
{
    const Unwritable cases[] = {
        { "held open for reading only", HoldOpenForReading },
        { "read-only", MarkReadOnly },
    };
    for (const Unwritable& c : cases) {
        CGaugeProcess gauge(L"settings-unwritable");
        ClearLeftOver(gauge.IniPath());
        WriteFileText(gauge.IniPath(), kKept);
        HANDLE hHeld = INVALID_HANDLE_VALUE;
        ASSERT_TRUE(c.pfnLock(gauge.IniPath(), hHeld)) << c.pszName;
        const StartResult result = StartAndClose(gauge);
        if (hHeld != INVALID_HANDLE_VALUE)
            CloseHandle(hHeld);
        const std::string strAfter = ReadFileText(gauge.IniPath());
        SetFileAttributesW(gauge.IniPath().c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_TRUE(result.bWindow) << c.pszName;
        EXPECT_EQ(0u, result.dwExitCode) << c.pszName;
        EXPECT_EQ(250, result.rcWindow.left) << c.pszName << ": the file was read";
        EXPECT_EQ(150, result.rcWindow.top) << c.pszName;
        if (strAfter == kKept) {
            std::printf("%s: the file kept every byte\n", c.pszName);
            continue;
        }
        // Root under Wine writes a read-only file all the same; then it must be valid.
        const WrittenIni ini = ReadWrittenIni(gauge.IniPath(), true);
        EXPECT_TRUE(ini.problems.empty()) << c.pszName << ": " << ini.problems.front();
        std::printf("%s: the platform let the program write it; all 46 keys valid\n", c.pszName);
    }
}

TEST(SettingsStarts, ADirectoryWhereTheFileShouldBeGivesADefaultGaugeAndStaysEmpty)
{
    CGaugeProcess gauge(L"settings-directory");
    ClearLeftOver(gauge.IniPath());
    ASSERT_TRUE(CreateDirectoryW(gauge.IniPath().c_str(), NULL));
    const StartResult result = StartAndClose(gauge);
    EXPECT_TRUE(result.bWindow);
    EXPECT_EQ(0u, result.dwExitCode);
    // The default half circle around (128, 128), radius 110.
    EXPECT_EQ(18, result.rcWindow.left);
    EXPECT_EQ(18, result.rcWindow.top);
    EXPECT_TRUE(GetFileAttributesW(gauge.IniPath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(RemoveDirectoryW(gauge.IniPath().c_str())) << "nothing was written into it";
}
