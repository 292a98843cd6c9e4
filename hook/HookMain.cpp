#include "hook/HookMouse.h"
#include "hook/PhysicalCursor.h"

HINSTANCE g_hinstHook = NULL;

BOOL WINAPI DllMain(HINSTANCE hinstDll, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH || dwReason == DLL_THREAD_ATTACH)
        g_hinstHook = hinstDll;
    // Resolved here so that the hook procedure never looks anything up.
    if (dwReason == DLL_PROCESS_ATTACH)
        ResolvePhysicalCursor();
    return TRUE;
}
