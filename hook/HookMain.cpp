#include "hook/HookMouse.h"

HINSTANCE g_hinstHook = NULL;

BOOL WINAPI DllMain(HINSTANCE hinstDll, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH || dwReason == DLL_THREAD_ATTACH)
        g_hinstHook = hinstDll;
    return TRUE;
}
