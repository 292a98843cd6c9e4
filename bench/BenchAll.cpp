// Every benchmark in one run, one after the other, each printing its ratios, after a line that
// names the machine. Usage: bench_all [RUNS] (RUNS goes to the frame and drag benchmarks).
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchSupport.h"

namespace {

std::string ProcessorName()
{
    char sz[256] = "unknown processor";
    DWORD cb = sizeof(sz);
    RegGetValueA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "ProcessorNameString",
                 RRF_RT_REG_SZ, NULL, sz, &cb);
    return sz;
}

std::string SystemName()
{
    typedef const char*(CDECL * PFN_WineGetVersion)();
    const auto pfn = reinterpret_cast<PFN_WineGetVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    if (pfn != nullptr)
        return std::string("Wine ") + pfn();
    // The one version query that no compatibility layer rewrites.
    typedef LONG(WINAPI * PFN_RtlGetVersion)(OSVERSIONINFOW*);
    const auto pfnVersion = reinterpret_cast<PFN_RtlGetVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW osvi = {};
    osvi.dwOSVersionInfoSize = sizeof(osvi);
    if (pfnVersion == nullptr || pfnVersion(&osvi) != 0)
        return "Windows";
    return "Windows " + std::to_string(osvi.dwMajorVersion) + "." + std::to_string(osvi.dwMinorVersion) + " build "
        + std::to_string(osvi.dwBuildNumber);
}

// Runs one benchmark beside this program, its output going where this program's goes.
bool Run(const wchar_t* pszName, const std::wstring& strArgs)
{
    std::printf("\n== %ls\n", pszName);
    std::fflush(stdout);
    std::wstring strLine = L"\"" + OwnDir() + L"\\" + pszName + L".exe\" " + strArgs;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(NULL, &strLine[0], NULL, NULL, TRUE, 0, NULL, OwnDir().c_str(), &si, &pi)) {
        std::printf("could not be started\n");
        return false;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD dwCode = 1;
    GetExitCodeProcess(pi.hProcess, &dwCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (dwCode != 0)
        std::printf("exit code %lu\n", dwCode);
    return dwCode == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::wstring strRuns = argc > 1 ? std::wstring(argv[1], argv[1] + std::char_traits<char>::length(argv[1])) : L"";
    std::printf("Tessmar benchmarks on %s, %s, screen %dx%d\n", ProcessorName().c_str(), SystemName().c_str(),
                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    bool bAll = true;
    bAll &= Run(L"bench_frame", strRuns);
    bAll &= Run(L"bench_drag", strRuns);
    bAll &= Run(L"bench_tracking", L"");
    bAll &= Run(L"bench_startup", L"");
    return bAll ? 0 : 1;
}
