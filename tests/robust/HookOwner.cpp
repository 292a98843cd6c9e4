#include "tests/robust/HookOwner.h"

#include "tests/support/Exports.h"

// The owner is a private static; the library exports it as data under its decorated name.
HWND HookOwner()
{
    const HWND* pOwner = static_cast<const HWND*>(ExportContaining(GetModuleHandleW(L"Tesshook.dll"), "g_hWnd"));
    return pOwner != nullptr ? *static_cast<const volatile HWND*>(pOwner) : NULL;
}
