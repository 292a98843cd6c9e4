// Every benchmark in one run, one after the other, each printing its ratios, after a line that
// names the machine; their summary lines are held back and printed together at the end, one
// per figure. Usage: bench_all [RUNS] (RUNS goes to the frame, drag and paint benchmarks).
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// The figures in the order the README's table lists them.
const char* const kFigures[] = {
    "paint-vs-design-minimum",     "wmpaint-vs-one-blit-wmpaint",     "tracking-cpu-vs-poller",
    "tracking-latency-vs-poller",  "stream-latency-vs-poller",        "rebuild-same-shape-vs-fill-rays",
    "rotate-step-vs-window-calls", "hook-vs-parts",                   "start-vs-minimal",
    "private-bytes-above-minimal-frames", "snap-vs-capture",             "tracking-cpu-snap-vs-plain",
};

const char kSummary[] = "summary ";

// Summary lines by key, as the benchmarks printed them.
std::map<std::string, std::vector<std::string>> g_summaries;

// Echoes one line of a benchmark's output, or keeps it when it is a summary line.
void TakeLine(const std::string& strLine)
{
    if (strLine.compare(0, sizeof(kSummary) - 1, kSummary) != 0) {
        std::printf("%s\n", strLine.c_str());
        std::fflush(stdout);
        return;
    }
    const std::string strKey = strLine.substr(sizeof(kSummary) - 1, strLine.find(' ', sizeof(kSummary) - 1)
                                                                        - (sizeof(kSummary) - 1));
    g_summaries[strKey].push_back(strLine);
}

void ReadLines(HANDLE hRead)
{
    std::string strPending;
    char buf[4096];
    DWORD cb = 0;
    while (ReadFile(hRead, buf, sizeof(buf), &cb, NULL) && cb > 0) {
        strPending.append(buf, cb);
        size_t nEnd;
        while ((nEnd = strPending.find('\n')) != std::string::npos) {
            std::string strLine = strPending.substr(0, nEnd);
            if (!strLine.empty() && strLine.back() == '\r')
                strLine.pop_back();
            TakeLine(strLine);
            strPending.erase(0, nEnd + 1);
        }
    }
    if (!strPending.empty())
        TakeLine(strPending);
}

// Runs one benchmark beside this program, reading its output through a pipe.
bool Run(const wchar_t* pszName, const std::wstring& strArgs)
{
    std::printf("\n== %ls\n", pszName);
    std::fflush(stdout);
    std::wstring strLine = L"\"" + OwnDir() + L"\\" + pszName + L".exe\" " + strArgs;
    SECURITY_ATTRIBUTES sa = { sizeof(sa), NULL, TRUE };
    HANDLE hRead = NULL, hWrite = NULL;
    if (!CreatePipe(&hRead, &hWrite, &sa, 0))
        return false;
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
    PROCESS_INFORMATION pi = {};
    const BOOL bStarted = CreateProcessW(NULL, &strLine[0], NULL, NULL, TRUE, 0, NULL, OwnDir().c_str(), &si, &pi);
    // The child holds the only write end now: the reads end when it exits.
    CloseHandle(hWrite);
    if (!bStarted) {
        CloseHandle(hRead);
        std::printf("could not be started\n");
        return false;
    }
    ReadLines(hRead);
    CloseHandle(hRead);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD dwCode = 1;
    GetExitCodeProcess(pi.hProcess, &dwCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (dwCode != 0)
        std::printf("exit code %lu\n", dwCode);
    return dwCode == 0;
}

// One line per figure, in the table's order; false when one is missing or given twice.
bool PrintSummaries()
{
    std::printf("\n");
    bool bAll = true;
    for (const char* pszKey : kFigures) {
        const std::vector<std::string>& lines = g_summaries[pszKey];
        if (lines.size() == 1)
            std::printf("%s\n", lines[0].c_str());
        else {
            std::fprintf(stderr, "figure %s printed %d times\n", pszKey, (int)lines.size());
            bAll = false;
        }
    }
    return bAll;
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
    bAll &= Run(L"bench_paint", strRuns);
    bAll &= Run(L"bench_hook", L"");
    bAll &= Run(L"bench_tracking", L"");
    bAll &= Run(L"bench_startup", L"10 --account");
    bAll &= Run(L"bench_snap", strRuns);
    bAll &= PrintSummaries();
    return bAll ? 0 : 1;
}
