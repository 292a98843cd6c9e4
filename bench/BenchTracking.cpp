// Following the cursor in real programs, side by side in one run: Tessmar.exe against
// bench_poller (the same gauge, polling GetCursorPos every 10 ms) and bench_hooked (the same
// window told by the same hook, each paint one copy), each started on its own while the cursor
// moves over the desktop by SendInput. Measured: the program's CPU at 200 moves per second, and
// the median time from a move to the end of the paint that shows it, at 200 moves per second and
// with moves 100 ms apart (bench_hooked: these only). A probe library put into each program
// records its paints and what reached its window. Then Tessmar with snapping on against off,
// moving at 200 a second along a line that a window of this program shows: the program's CPU.
// Usage: bench_tracking [MOVES [SLOW_MOVES]] (each split over two rounds of both programs)
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/PaintProbe.h"
#include "hook/HookMouse.h"
#include "probes/LinePicture.h"
#include "probes/PictureWindow.h"

namespace {

const POINT kCentre = { 640, 512 };
// The cursor circles the gauge outside its window, over the desktop.
const int kPathRadius = 250;
// Each move lands at a random point within its slot, so that no move keeps one phase to the
// poller's 10-ms ticks: 200 moves a second on average (so between 0 and 10 ms apart), or 100
// to 110 ms after the start of the one before.
const double kStreamInterval = 0.005;
const double kStreamJitter = 0.005;
const double kSlowInterval = 0.1;
const double kSlowJitter = 0.01;

struct Program {
    const char* pszName;
    std::wstring strCommand;
    std::wstring strDir;
    bool bPolls;
    bool bSnap;
    bool bStreams = true; // false: only the moves 100 ms apart
};

// Tessmar in a folder of its own (so with a hook library of its own), its centre on kCentre.
Program TessmarProgram()
{
    const std::wstring strDir = OwnDir() + L"\\bench-tracking";
    CreateDirectoryW(strDir.c_str(), NULL);
    for (const wchar_t* pszFile : { L"\\Tessmar.exe", L"\\Tesshook.dll" })
        CopyFileW((OwnDir() + pszFile).c_str(), (strDir + pszFile).c_str(), FALSE);
    return { "Tessmar", L"\"" + strDir + L"\\Tessmar.exe\"", strDir, false, false };
}

Program SnappingProgram(bool bSnap)
{
    Program p = TessmarProgram();
    p.pszName = bSnap ? "snapping" : "plain";
    p.bSnap = bSnap;
    return p;
}

// bench_NAME.exe, its centre on kCentre; the poller streams, the hooked stand-in only moves slowly.
Program StandInProgram(const char* pszName, bool bPolls)
{
    const std::wstring strName(pszName, pszName + std::strlen(pszName));
    return { pszName,
             L"\"" + OwnDir() + L"\\bench_" + strName + L".exe\" " + std::to_wstring(kCentre.x) + L" "
                 + std::to_wstring(kCentre.y),
             OwnDir(), bPolls, false, bPolls };
}

void WriteTessmarIni(const Program& p)
{
    const std::wstring strIni = p.strDir + L"\\Tessmar.ini";
    DeleteFileW(strIni.c_str());
    WritePrivateProfileStringW(L"Tessmar", L"GENTEN_PT_X", std::to_wstring(kCentre.x).c_str(), strIni.c_str());
    WritePrivateProfileStringW(L"Tessmar", L"GENTEN_PT_Y", std::to_wstring(kCentre.y).c_str(), strIni.c_str());
    if (p.bSnap)
        WritePrivateProfileStringW(L"Tessmar", L"SNAP_F", L"1", strIni.c_str());
}

double Seconds(LONGLONG llTime)
{
    LARGE_INTEGER freq;
    QueryPerformanceFrequency(&freq);
    return (double)llTime / (double)freq.QuadPart;
}

// The probe library and the shared record it writes in the watched program.
class CProbe {
public:
    CProbe()
        : m_hMapping(CreateFileMappingW(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, sizeof(ProbeLog),
                                        PROBE_MAPPING_NAME)),
          m_pLog(m_hMapping != NULL ? static_cast<ProbeLog*>(MapViewOfFile(m_hMapping, FILE_MAP_ALL_ACCESS, 0, 0, 0))
                                    : NULL),
          m_hmod(LoadLibraryW((OwnDir() + L"\\bench_probe.dll").c_str())),
          m_pfn(m_hmod != NULL ? reinterpret_cast<HOOKPROC>(
                                     reinterpret_cast<void*>(GetProcAddress(m_hmod, PROBE_HOOK_EXPORT)))
                               : NULL),
          m_hHook(NULL), m_uCpuMessage(RegisterWindowMessageW(PROBE_CPU_MESSAGE))
    {
    }
    ~CProbe()
    {
        Unwatch();
        if (m_pLog != NULL)
            UnmapViewOfFile(m_pLog);
        if (m_hMapping != NULL)
            CloseHandle(m_hMapping);
        if (m_hmod != NULL)
            FreeLibrary(m_hmod);
    }
    CProbe(const CProbe&) = delete;
    CProbe& operator=(const CProbe&) = delete;

    bool Ok() const { return m_pLog != NULL && m_pfn != NULL; }

    // Puts the library into the window's thread and waits until it watches the window.
    bool Watch(HWND hwnd)
    {
        m_pLog->ullTarget = reinterpret_cast<ULONGLONG>(hwnd);
        m_pLog->bWatching = 0;
        m_pLog->nEvents = 0;
        m_nRead = 0;
        m_hHook = SetWindowsHookExW(WH_GETMESSAGE, m_pfn, m_hmod, GetWindowThreadProcessId(hwnd, NULL));
        const double t0 = Now();
        while (m_hHook != NULL && m_pLog->bWatching == 0 && Now() - t0 < 10.0) {
            PostMessageW(hwnd, WM_NULL, 0, 0);
            Sleep(20);
        }
        return m_pLog->bWatching != 0;
    }

    // Once the watched program has ended.
    void Unwatch()
    {
        if (m_hHook != NULL)
            UnhookWindowsHookEx(m_hHook);
        m_hHook = NULL;
    }

    // The watched program's CPU time in seconds, as it reads it itself.
    double ProcessCpu(HWND hwnd)
    {
        const LONG nFrom = m_pLog->nEvents;
        PostMessageW(hwnd, m_uCpuMessage, 0, 0);
        const double t0 = Now();
        while (Now() - t0 < 10.0) {
            for (LONG i = nFrom; i < m_pLog->nEvents; i++)
                if (m_pLog->events[i].nKind == kProbeCpu)
                    return (double)m_pLog->events[i].llValue / 1e7;
            Sleep(1);
        }
        return 0.0;
    }

    // What was recorded since the last take.
    std::vector<ProbeEvent> Take()
    {
        const LONG nFrom = m_nRead;
        m_nRead = m_pLog->nEvents;
        return std::vector<ProbeEvent>(m_pLog->events + nFrom, m_pLog->events + m_nRead);
    }

private:
    HANDLE m_hMapping;
    ProbeLog* m_pLog;
    HMODULE m_hmod;
    HOOKPROC m_pfn;
    HHOOK m_hHook;
    UINT m_uCpuMessage;
    LONG m_nRead = 0;
};

struct Move {
    double dTime; // just before the move was sent
    LPARAM lPosition;
};

POINT PathPoint(int i)
{
    const double d = i * 1.3 * 3.141592653589793 / 180.0;
    return { kCentre.x + (LONG)std::lround(kPathRadius * std::cos(d)),
             kCentre.y + (LONG)std::lround(kPathRadius * std::sin(d)) };
}

// The drawn line: a ray from the centre up and to the left, off the half scale's window. The
// cursor goes out and back along it a pixel a move, 80 to 380 pixels from the centre.
const double kLineDegrees = 210.0;
POINT LinePoint(int i)
{
    const double r = kLineDegrees * 3.141592653589793 / 180.0;
    const double d = 80.0 + std::abs(i % 600 - 300);
    return { kCentre.x + (LONG)std::lround(d * std::cos(r)), kCentre.y + (LONG)std::lround(d * std::sin(r)) };
}

LinePicture LineOnPaper()
{
    LinePicture pic = FlatPicture(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 0xF4F0E8);
    const double r = kLineDegrees * 3.141592653589793 / 180.0;
    DrawCoverageLine(pic, kCentre.x, kCentre.y, kCentre.x + 480 * std::cos(r), kCentre.y + 480 * std::sin(r), 2.0,
                     0x203040);
    return pic;
}

// Absolute coordinates rounded up, so that Wine's truncation lands on the pixel itself.
void SendMoveTo(POINT pt)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (pt.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) / GetSystemMetrics(SM_CXSCREEN);
    in.mi.dy = (pt.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) / GetSystemMetrics(SM_CYSCREEN);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof(in));
}

// Moves along the path from point nFirst on, move i at i intervals plus up to dJitter after
// the first one's slot.
std::vector<Move> MoveCursor(int nFirst, int nMoves, double dInterval, double dJitter, POINT (*pfnPath)(int) = PathPoint)
{
    std::mt19937 rng(nFirst);
    std::uniform_real_distribution<double> jitter(0.0, dJitter);
    std::vector<Move> moves;
    const double t0 = Now();
    for (int i = 0; i < nMoves; i++) {
        const double tDue = t0 + i * dInterval + jitter(rng);
        while (Now() < tDue)
            Sleep(1);
        const POINT pt = pfnPath(nFirst + i);
        moves.push_back({ Now(), PackCursorPos(pt) });
        SendMoveTo(pt);
    }
    return moves;
}

// The newest move sent at or before dTime, of that position when lPosition is not -1.
int MoveBefore(const std::vector<Move>& moves, double dTime, LPARAM lPosition)
{
    int i = (int)(std::upper_bound(moves.begin(), moves.end(), dTime,
                                   [](double t, const Move& m) { return t < m.dTime; })
                  - moves.begin())
        - 1;
    while (i >= 0 && lPosition != -1 && moves[i].lPosition != lPosition)
        i--;
    return i;
}

// For every paint that shows a newer move than the one before: the time from that move to the
// end of the paint. A paint shows the newest move that reached the window before it began: a
// position from the hook, or for the poller the position its timer tick read.
std::vector<double> ShownLatencies(const std::vector<ProbeEvent>& events, const std::vector<Move>& moves, bool bPolls)
{
    std::vector<double> latencies;
    int nNewest = -1, nShowing = -1, nLastShown = -1;
    for (const ProbeEvent& e : events) {
        const double t = Seconds(e.llTime);
        switch (e.nKind) {
        case kProbeTimer:
            if (bPolls)
                nNewest = std::max(nNewest, MoveBefore(moves, t, -1));
            break;
        case kProbePosition:
            if (!bPolls)
                nNewest = std::max(nNewest, MoveBefore(moves, t, (LPARAM)e.llValue));
            break;
        case kProbePaintBegin:
            nShowing = nNewest;
            break;
        case kProbePaintEnd:
            if (nShowing > nLastShown) {
                latencies.push_back(t - moves[nShowing].dTime);
                nLastShown = nShowing;
            }
            break;
        }
    }
    return latencies;
}

struct WindowSearch {
    DWORD dwProcessId;
    HWND hwnd;
};

BOOL CALLBACK FindShownWindow(HWND hwnd, LPARAM lParam)
{
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwnd, &dwProcessId);
    if (dwProcessId != search.dwProcessId || !IsWindowVisible(hwnd))
        return TRUE;
    search.hwnd = hwnd;
    return FALSE;
}

HWND WaitForShownWindow(DWORD dwProcessId)
{
    WindowSearch search = { dwProcessId, NULL };
    const double t0 = Now();
    while (search.hwnd == NULL && Now() - t0 < 20.0) {
        Sleep(20);
        EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    }
    return search.hwnd;
}

// What one program did in one round.
struct Round {
    double dStreamCpu = 0;
    int nStreamPaints = 0;
    std::vector<double> streamLatencies;
    std::vector<double> slowLatencies;
};

int PaintCount(const std::vector<ProbeEvent>& events)
{
    return (int)std::count_if(events.begin(), events.end(),
                              [](const ProbeEvent& e) { return e.nKind == kProbePaintEnd; });
}

class CRunning {
public:
    explicit CRunning(const Program& p) : m_pi{}
    {
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = SW_SHOWNOACTIVATE;
        std::wstring strLine = p.strCommand;
        if (!CreateProcessW(NULL, &strLine[0], NULL, NULL, FALSE, 0, NULL, p.strDir.c_str(), &si, &m_pi))
            m_pi = {};
    }
    ~CRunning()
    {
        if (m_pi.hProcess == NULL)
            return;
        if (m_hwnd != NULL)
            PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(m_pi.hProcess, 10000) != WAIT_OBJECT_0)
            TerminateProcess(m_pi.hProcess, 1);
        CloseHandle(m_pi.hThread);
        CloseHandle(m_pi.hProcess);
    }
    CRunning(const CRunning&) = delete;
    CRunning& operator=(const CRunning&) = delete;

    HWND Window()
    {
        if (m_hwnd == NULL && m_pi.hProcess != NULL)
            m_hwnd = WaitForShownWindow(m_pi.dwProcessId);
        return m_hwnd;
    }

private:
    PROCESS_INFORMATION m_pi;
    HWND m_hwnd = NULL;
};

// The program started and watched by the probe; NULL, said, when either fails.
HWND Watched(const Program& p, CRunning& running, CProbe& probe)
{
    HWND hwnd = running.Window();
    if (hwnd != NULL && probe.Watch(hwnd))
        return hwnd;
    std::printf("%s: no window, or the probe could not watch it\n", p.pszName);
    return NULL;
}

struct Stream {
    std::vector<Move> moves;
    std::vector<ProbeEvent> events;
    double dCpu;
};

// The cursor put on pt and the program left to settle; what it did meanwhile is dropped.
void PutCursor(CProbe& probe, POINT pt)
{
    SendMoveTo(pt);
    Sleep(500);
    probe.Take();
}

// The cursor put on the path's point nFirst, which makes no measurement (the gauge settles
// meanwhile), then streamed over the next nMoves; the program's CPU over the stream and what it
// painted, the last paints included.
Stream StreamAlong(CProbe& probe, HWND hwnd, POINT (*pfnPath)(int), int nFirst, int nMoves)
{
    PutCursor(probe, pfnPath(nFirst));
    const double dCpu0 = probe.ProcessCpu(hwnd);
    Stream stream;
    stream.moves = MoveCursor(nFirst + 1, nMoves, kStreamInterval, kStreamJitter, pfnPath);
    Sleep(300);
    stream.dCpu = probe.ProcessCpu(hwnd) - dCpu0;
    stream.events = probe.Take();
    return stream;
}

bool RunRound(const Program& p, CProbe& probe, int nStream, int nSlow, int& nPathStart, Round& r)
{
    if (!p.bPolls)
        WriteTessmarIni(p);
    CRunning running(p);
    const HWND hwnd = Watched(p, running, probe);
    if (hwnd == NULL)
        return false;
    if (p.bStreams) {
        const Stream stream = StreamAlong(probe, hwnd, PathPoint, nPathStart, nStream);
        r.dStreamCpu += stream.dCpu;
        r.nStreamPaints += PaintCount(stream.events);
        const std::vector<double> s = ShownLatencies(stream.events, stream.moves, p.bPolls);
        r.streamLatencies.insert(r.streamLatencies.end(), s.begin(), s.end());
    } else {
        PutCursor(probe, PathPoint(nPathStart + nStream));
    }

    const std::vector<Move> slow = MoveCursor(nPathStart + 1 + nStream, nSlow, kSlowInterval, kSlowJitter);
    Sleep(300);
    const std::vector<double> w = ShownLatencies(probe.Take(), slow, p.bPolls);
    r.slowLatencies.insert(r.slowLatencies.end(), w.begin(), w.end());
    nPathStart += 1 + nStream + nSlow;
    return true;
}

// The program's CPU while the cursor streams along the drawn line.
bool RunLineRound(const Program& p, CProbe& probe, int nStream, int& nPathStart, double& dCpu, int& nPaints)
{
    WriteTessmarIni(p);
    CRunning running(p);
    const HWND hwnd = Watched(p, running, probe);
    if (hwnd == NULL)
        return false;
    const Stream stream = StreamAlong(probe, hwnd, LinePoint, nPathStart, nStream);
    dCpu += stream.dCpu;
    nPaints += PaintCount(stream.events);
    nPathStart += 1 + nStream;
    return true;
}

// Snapping on against off along the line, in the order ABBA; the ratio of their CPU times.
bool CompareSnapping(CProbe& probe, int nStream, double& dRatio)
{
    CPictureWindow picture;
    if (!picture.Ok()) {
        std::printf("no window for the line\n");
        return false;
    }
    picture.Show(LineOnPaper());
    const Program programs[2] = { SnappingProgram(true), SnappingProgram(false) };
    double dCpu[2] = { 0.0, 0.0 };
    int nPaints[2] = { 0, 0 };
    int nPathStart = 0;
    for (int i : { 0, 1, 1, 0 }) {
        const bool bRan = RunLineRound(programs[i], probe, nStream, nPathStart, dCpu[i], nPaints[i]);
        probe.Unwatch();
        if (!bRan)
            return false;
    }
    std::printf("along a drawn line, %d moves at 200/s in two rounds each: snapping on CPU %.0f ms and %d paints, "
                "off %.0f ms and %d paints\n",
                2 * nStream, dCpu[0] * 1e3, nPaints[0], dCpu[1] * 1e3, nPaints[1]);
    if (dCpu[1] <= 0.0)
        return false;
    dRatio = dCpu[0] / dCpu[1];
    return true;
}

double MedianMs(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : Median(v) * 1e3;
}

void PrintRound(const Program& p, const Round& r, int nStream, int nSlow)
{
    if (!p.bStreams) {
        std::printf("%-8s %d moves 100 ms apart: median %.2f ms\n", p.pszName, nSlow, MedianMs(r.slowLatencies));
        return;
    }
    const double dStreamSeconds = nStream * kStreamInterval;
    std::printf("%-8s %d moves at 200/s: %d paints, CPU %.0f ms (%.1f %% of a core), move to end of its paint: "
                "median %.2f ms over %d paints; %d moves 100 ms apart: median %.2f ms\n",
                p.pszName, nStream, r.nStreamPaints, r.dStreamCpu * 1e3, 100.0 * r.dStreamCpu / dStreamSeconds,
                MedianMs(r.streamLatencies), (int)r.streamLatencies.size(), nSlow, MedianMs(r.slowLatencies));
}

} // namespace

int main(int argc, char** argv)
{
    const int nStream = std::max(2, argc > 1 ? std::atoi(argv[1]) : 2000) / 2;
    const int nSlow = std::max(2, argc > 2 ? std::atoi(argv[2]) : 60) / 2;
    CProbe probe;
    if (!probe.Ok()) {
        std::printf("the probe library or its shared record is missing\n");
        return 1;
    }
    const Program programs[3] = { TessmarProgram(), StandInProgram("poller", true), StandInProgram("hooked", false) };
    Round rounds[3];
    int nPathStart = 0;
    // Each program twice, in the order ABCCBA, so that a drift of the machine's speed meets all.
    for (int i : { 0, 1, 2, 2, 1, 0 }) {
        const bool bRan = RunRound(programs[i], probe, nStream, nSlow, nPathStart, rounds[i]);
        // Only once the program has ended: the probe must not leave a window it still watches.
        probe.Unwatch();
        if (!bRan)
            return 1;
    }
    std::printf("Tessmar against a poller of the same gauge (GetCursorPos every 10 ms) and the same window hooked, "
                "painting one copy; two rounds each\n");
    for (int i : { 0, 1, 2 })
        PrintRound(programs[i], rounds[i], 2 * nStream, 2 * nSlow);
    const Round &t = rounds[0], &p = rounds[1], &h = rounds[2];
    if (t.streamLatencies.empty() || p.streamLatencies.empty() || t.slowLatencies.empty() || p.slowLatencies.empty()
        || h.slowLatencies.empty() || p.dStreamCpu <= 0.0) {
        std::printf("a program painted none of the moves, or the poller's CPU time was too short to read\n");
        return 1;
    }
    PrintSummary("tracking-cpu-vs-poller", t.dStreamCpu / p.dStreamCpu);
    PrintSummary("tracking-latency-vs-hooked-blit", Median(t.slowLatencies) / Median(h.slowLatencies));
    PrintSummary("stream-latency-vs-poller", Median(t.streamLatencies) / Median(p.streamLatencies));
    double dSnapRatio = 0.0;
    if (!CompareSnapping(probe, nStream, dSnapRatio)) {
        std::printf("a program did not run along the line, or its CPU time was too short to read\n");
        return 1;
    }
    PrintSummary("tracking-cpu-snap-vs-plain", dSnapRatio);
    return 0;
}
