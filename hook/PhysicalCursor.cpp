#include "hook/PhysicalCursor.h"

// Declared here rather than taken from the SDK: the program must start on systems without them.
typedef void*(WINAPI* PFN_SetThreadDpiAwarenessContext)(void* hContext);
typedef BOOL(WINAPI* PFN_GetPhysicalCursorPos)(LPPOINT ppt);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE: every system with the setter knows this one.
static void* const kPerMonitorAware = reinterpret_cast<void*>(static_cast<INT_PTR>(-3));

// Per-process: each process the hook is mapped into resolves its own user32.
static PFN_SetThreadDpiAwarenessContext g_pfnSetThreadDpiAwarenessContext = NULL;
static PFN_GetPhysicalCursorPos g_pfnGetPhysicalCursorPos = NULL;

template <typename F>
static F FindUser32(const char* pszName)
{
    // The library imports user32, so it is loaded before the entry point runs.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), pszName)));
}

void ResolvePhysicalCursor()
{
    g_pfnSetThreadDpiAwarenessContext = FindUser32<PFN_SetThreadDpiAwarenessContext>("SetThreadDpiAwarenessContext");
    g_pfnGetPhysicalCursorPos = FindUser32<PFN_GetPhysicalCursorPos>("GetPhysicalCursorPos");
}

void ReadPhysicalCursorPos(POINT& pt)
{
    if (g_pfnSetThreadDpiAwarenessContext != NULL) {
        // A per-monitor aware thread reads physical pixels; the hooked thread gets its own
        // awareness back at once.
        void* hPrevious = g_pfnSetThreadDpiAwarenessContext(kPerMonitorAware);
        if (hPrevious != NULL) {
            GetCursorPos(&pt);
            g_pfnSetThreadDpiAwarenessContext(hPrevious);
            return;
        }
    }
    if (g_pfnGetPhysicalCursorPos != NULL)
        g_pfnGetPhysicalCursorPos(&pt);
    else
        GetCursorPos(&pt);
}
