// The hook procedure against its three calls timed alone (the cursor read it makes, the post to
// the owner, the next hook), side by side in one run. The cursor moves before every call, as
// it does before every real one: a cursor read just after a move is far cheaper than one of a
// cursor that rests. Usage: bench_hook [ROUNDS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/BenchSupport.h"
#include "gauge/ModulePath.h"
#include "hook/HookMouse.h"
#include "hook/PhysicalCursor.h"
#include "probes/Exports.h"
#include "probes/GaugeWindow.h"

namespace {

typedef LRESULT(CALLBACK* PFN_HookProc)(int, WPARAM, LPARAM);

// Two places on the desktop, away from the gauge, taken in turns.
POINT MovePoint(int i)
{
    return { 900 + i % 2 * 40, 700 };
}

// The least a timing with this clock reads, taken off both sides.
double ClockCost()
{
    std::vector<double> v;
    for (int i = 0; i < 1000; i++) {
        const double t0 = Now();
        v.push_back(Now() - t0);
    }
    return Median(v);
}

} // namespace

int main(int argc, char** argv)
{
    const int nRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    DeleteFileW(IniPathFor(ModuleFilePath()).c_str());
    HWND hwnd = OpenProgramGauge(SW_SHOWNOACTIVATE);
    if (hwnd == NULL) {
        std::fputs("the gauge window could not be created\n", stderr);
        return 1;
    }
    HMODULE hmodHook = GetModuleHandleW(L"Tesshook.dll");
    // Private members; the library exports them, so they are found by name.
    const auto pfnMouseProc =
        reinterpret_cast<PFN_HookProc>(const_cast<void*>(ExportContaining(hmodHook, "MouseProc")));
    const auto phHook = static_cast<const HHOOK*>(ExportContaining(hmodHook, "m_hHook"));
    if (pfnMouseProc == nullptr || phHook == nullptr || *phHook == NULL) {
        std::printf("the hook procedure or its hook was not found among the library's exports\n");
        return 1;
    }
    ResolvePhysicalCursor();
    // This gauge owns the hook, so every call reads the position and posts it to it.
    MOUSEHOOKSTRUCT mhs = {};
    mhs.hwnd = hwnd;
    const auto hook = [&](int) { pfnMouseProc(HC_ACTION, WM_MOUSEMOVE, (LPARAM)&mhs); };
    const auto parts = [&](int) {
        POINT pt = {};
        ReadPhysicalCursorPos(pt);
        PostMessageW(hwnd, WM_APP_MOUSEPOS, 1, PackCursorPos(pt));
        CallNextHookEx(*phHook, HC_ACTION, WM_MOUSEMOVE, (LPARAM)&mhs);
    };
    int nMove = 0;
    const auto moveCursor = [&nMove] {
        // The moves reach the real hook as well; its posts are emptied with the calls' own.
        DrainQueue();
        const POINT pt = MovePoint(nMove++);
        SetCursorPos(pt.x, pt.y);
    };
    moveCursor();
    const double dClock = ClockCost();
    const SideBySide r = TimeSideBySide(nRounds, hook, parts, moveCursor);
    const double dHook = r.dWork - dClock, dParts = r.dBase - dClock;
    std::printf("Hook procedure after a cursor move, medians of %d rounds: %.2f us, its cursor read, post and next "
                "hook alone: %.2f us, ratio %.2f\n",
                nRounds, dHook * 1e6, dParts * 1e6, dHook / dParts);
    PrintSummary("hook-vs-parts", dHook / dParts);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    DeleteFileW(IniPathFor(ModuleFilePath()).c_str());
    return 0;
}
