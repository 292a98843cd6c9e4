// Loaded into the watched program by a WH_GETMESSAGE hook; on its first call in the window's
// own thread it subclasses the window and records what passes through it from then on.
#include "bench/PaintProbe.h"

#include "hook/HookMouse.h"

namespace {

ProbeLog* g_pLog = NULL;
WNDPROC g_pfnWatched = NULL;
const UINT g_uCpuMessage = RegisterWindowMessageW(PROBE_CPU_MESSAGE);

// Only the window's thread records: the event is written before the count that publishes it.
void Record(LONG nKind, LONGLONG llValue)
{
    const LONG n = g_pLog->nEvents;
    if (n >= kProbeCapacity)
        return;
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    g_pLog->events[n] = { t.QuadPart, llValue, nKind };
    InterlockedExchange(&g_pLog->nEvents, n + 1);
}

LONGLONG ProcessCpu()
{
    FILETIME ftCreate, ftExit, ftKernel, ftUser;
    GetProcessTimes(GetCurrentProcess(), &ftCreate, &ftExit, &ftKernel, &ftUser);
    const auto ticks = [](FILETIME ft) { return (LONGLONG)(((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime); };
    return ticks(ftKernel) + ticks(ftUser);
}

LRESULT CALLBACK WatchingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == g_uCpuMessage) {
        Record(kProbeCpu, ProcessCpu());
        return 0;
    }
    switch (message) {
    case WM_PAINT: {
        Record(kProbePaintBegin, 0);
        const LRESULT lResult = CallWindowProcW(g_pfnWatched, hwnd, message, wParam, lParam);
        Record(kProbePaintEnd, 0);
        return lResult;
    }
    case WM_APP_MOUSEPOS:
        Record(kProbePosition, lParam);
        break;
    case WM_TIMER:
        Record(kProbeTimer, 0);
        break;
    }
    return CallWindowProcW(g_pfnWatched, hwnd, message, wParam, lParam);
}

void StartWatching()
{
    if (g_pLog == NULL) {
        HANDLE hMapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, PROBE_MAPPING_NAME);
        if (hMapping == NULL)
            return;
        // Mapped for the rest of the process: the subclass records into it until the window ends.
        g_pLog = static_cast<ProbeLog*>(MapViewOfFile(hMapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(ProbeLog)));
        CloseHandle(hMapping);
        if (g_pLog == NULL)
            return;
    }
    HWND hwnd = reinterpret_cast<HWND>(g_pLog->ullTarget);
    if (GetWindowThreadProcessId(hwnd, NULL) != GetCurrentThreadId())
        return;
    g_pfnWatched = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchingWndProc)));
    InterlockedExchange(&g_pLog->bWatching, 1);
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeGetMessageProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (g_pfnWatched == NULL)
        StartWatching();
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}
