// Every benchmark, after a line that names the machine, in interleaved rounds: each round runs
// each benchmark once, so that every figure meets the machine as the others do. Each figure is
// the median of its rounds, printed with its spread (largest less smallest, against the median).
// The benchmarks of a figure that spreads more than 15 % get as many rounds again, twice at most,
// kept with the earlier ones: a noisy figure's median then rests on more rounds.
// Usage: bench_all [RUNS] [ROUNDS] (RUNS goes to the frame, drag and paint benchmarks; ROUNDS
// is 5 unless given).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    "paint-vs-design-minimum",
    "wmpaint-vs-one-blit-wmpaint",
    "tracking-cpu-vs-poller",
    "tracking-latency-vs-hooked-blit",
    "stream-latency-vs-poller",
    "rebuild-same-shape-vs-fill-rays",
    "rotate-step-vs-window-calls",
    "hook-vs-parts",
    "start-vs-minimal",
    "private-bytes-above-minimal-frames",
    "snap-search-vs-pixel-pass",
    "tracking-cpu-snap-vs-plain",
};

const char kSummary[] = "summary ";
const double kMostSpread = 0.15;
const int kMostRemeasures = 2;

struct Benchmark {
    const wchar_t* pszName;
    std::wstring strArgs;
    std::vector<std::string> figures;   // the summary keys it prints
};

// The values each figure took, one per round.
std::map<std::string, std::vector<double>> g_rounds;

// Echoes one line of a benchmark's output, or keeps its value when it is a summary line.
void TakeLine(const std::string& strLine)
{
    if (strLine.compare(0, sizeof(kSummary) - 1, kSummary) != 0) {
        std::printf("%s\n", strLine.c_str());
        std::fflush(stdout);
        return;
    }
    const size_t nKey = sizeof(kSummary) - 1;
    const size_t nSpace = strLine.find(' ', nKey);
    const std::string strKey = strLine.substr(nKey, nSpace - nKey);
    g_rounds[strKey].push_back(nSpace == std::string::npos ? 0.0 : std::strtod(strLine.c_str() + nSpace, NULL));
}

struct Spread {
    double dMedian;
    double dSpread;    // (largest - smallest) / median
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double dMedian = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    const double dRange = values.back() - values.front();
    return { dMedian, dMedian != 0.0 ? dRange / dMedian : 0.0 };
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

// One line per figure, in the table's order, with its spread and its number of rounds; false
// when a figure is missing or was printed more often than the rounds ran.
bool PrintSummaries(const std::map<std::string, size_t>& roundsRun)
{
    std::printf("\n");
    bool bAll = true;
    for (const char* pszKey : kFigures) {
        const std::vector<double>& values = g_rounds[pszKey];
        const auto it = roundsRun.find(pszKey);
        if (values.empty() || it == roundsRun.end() || values.size() != it->second) {
            std::fprintf(stderr, "figure %s printed %d times\n", pszKey, (int)values.size());
            bAll = false;
            continue;
        }
        const Spread s = SpreadOf(values);
        std::printf("summary %s %.2f spread %.0f %% of %d rounds\n", pszKey, s.dMedian, s.dSpread * 100.0,
                    (int)values.size());
    }
    return bAll;
}

// Rounds of the benchmarks picked, each benchmark once a round, in turn; false when one failed.
bool RunRounds(const std::vector<Benchmark>& benchmarks, const std::vector<size_t>& picked, int nRounds,
               std::map<std::string, size_t>& roundsRun)
{
    bool bAll = true;
    for (int r = 0; r < nRounds; r++) {
        std::printf("\n==== round %d of %d\n", r + 1, nRounds);
        for (size_t i : picked) {
            bAll &= Run(benchmarks[i].pszName, benchmarks[i].strArgs);
            for (const std::string& strKey : benchmarks[i].figures)
                roundsRun[strKey]++;
        }
    }
    return bAll;
}

// The benchmarks with a figure whose rounds spread more than allowed.
std::vector<size_t> Spreading(const std::vector<Benchmark>& benchmarks)
{
    std::vector<size_t> picked;
    for (size_t i = 0; i < benchmarks.size(); i++)
        for (const std::string& strKey : benchmarks[i].figures) {
            const std::vector<double>& values = g_rounds[strKey];
            if (!values.empty() && SpreadOf(values).dSpread > kMostSpread) {
                picked.push_back(i);
                break;
            }
        }
    return picked;
}

} // namespace

int main(int argc, char** argv)
{
    const std::wstring strRuns = argc > 1 ? std::wstring(argv[1], argv[1] + std::char_traits<char>::length(argv[1])) : L"";
    const int nRounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::printf("Tessmar benchmarks on %s, %s, screen %dx%d\n", ProcessorName().c_str(), SystemName().c_str(),
                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const std::vector<Benchmark> benchmarks = {
        { L"bench_frame", strRuns, { "rebuild-same-shape-vs-fill-rays" } },
        { L"bench_drag", strRuns, { "rotate-step-vs-window-calls" } },
        { L"bench_paint", strRuns, { "paint-vs-design-minimum", "wmpaint-vs-one-blit-wmpaint" } },
        { L"bench_hook", L"", { "hook-vs-parts" } },
        { L"bench_tracking", L"",
          { "tracking-cpu-vs-poller", "tracking-latency-vs-hooked-blit", "stream-latency-vs-poller",
            "tracking-cpu-snap-vs-plain" } },
        { L"bench_startup", L"10 --account", { "start-vs-minimal", "private-bytes-above-minimal-frames" } },
        { L"bench_snap", strRuns, { "snap-search-vs-pixel-pass" } },
    };
    std::vector<size_t> all(benchmarks.size());
    for (size_t i = 0; i < all.size(); i++)
        all[i] = i;
    std::map<std::string, size_t> roundsRun;
    bool bAll = RunRounds(benchmarks, all, nRounds, roundsRun);
    for (int k = 0; k < kMostRemeasures; k++) {
        const std::vector<size_t> picked = Spreading(benchmarks);
        if (picked.empty())
            break;
        std::printf("\n== more rounds: a figure spread more than %.0f %%\n", kMostSpread * 100.0);
        bAll &= RunRounds(benchmarks, picked, nRounds, roundsRun);
    }
    bAll &= PrintSummaries(roundsRun);
    return bAll ? 0 : 1;
}
