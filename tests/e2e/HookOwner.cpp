#include "tests/e2e/HookOwner.h"

#include "probes/Exports.h"
#include "tests/support/Files.h"

// The owner is a private static; the library exports it as data under its decorated name. It
// is read straight from the shared section, not through the library's own code.
HWND HookOwner()
{
    // Loaded once and kept, so that the section stays mapped in this process.
    static const HMODULE hmod = LoadLibraryW((ExeDir() + L"\\Tesshook.dll").c_str());
    const HWND* pOwner = static_cast<const HWND*>(ExportContaining(hmod, "g_hWnd"));
    return pOwner != nullptr ? *static_cast<const volatile HWND*>(pOwner) : NULL;
}
