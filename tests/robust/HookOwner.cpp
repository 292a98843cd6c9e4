#include "tests/robust/HookOwner.h"

#include <cstring>

// The owner is a private static; the library exports it as data under its decorated name.
static const HWND* OwnerVariable()
{
    const BYTE* pBase = reinterpret_cast<const BYTE*>(GetModuleHandleW(L"Tesshook.dll"));
    if (pBase == nullptr)
        return nullptr;
    const IMAGE_NT_HEADERS* pNt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const IMAGE_EXPORT_DIRECTORY* pExports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(pBase + dir.VirtualAddress);
    const DWORD* pNames = reinterpret_cast<const DWORD*>(pBase + pExports->AddressOfNames);
    const WORD* pOrdinals = reinterpret_cast<const WORD*>(pBase + pExports->AddressOfNameOrdinals);
    const DWORD* pFunctions = reinterpret_cast<const DWORD*>(pBase + pExports->AddressOfFunctions);
    for (DWORD i = 0; i < pExports->NumberOfNames; i++)
        if (std::strstr(reinterpret_cast<const char*>(pBase + pNames[i]), "g_hWnd") != nullptr)
            return reinterpret_cast<const HWND*>(pBase + pFunctions[pOrdinals[i]]);
    return nullptr;
}

HWND HookOwner()
{
    const HWND* pOwner = OwnerVariable();
    return pOwner != nullptr ? *static_cast<const volatile HWND*>(pOwner) : NULL;
}
