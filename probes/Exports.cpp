#include "probes/Exports.h"

#include <cstring>

const void* ExportContaining(HMODULE hmod, const char* pszPart)
{
    if (hmod == NULL)
        return nullptr;
    const BYTE* pBase = reinterpret_cast<const BYTE*>(hmod);
    const IMAGE_NT_HEADERS* pNt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const IMAGE_EXPORT_DIRECTORY* pExports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(pBase + dir.VirtualAddress);
    const DWORD* pNames = reinterpret_cast<const DWORD*>(pBase + pExports->AddressOfNames);
    const WORD* pOrdinals = reinterpret_cast<const WORD*>(pBase + pExports->AddressOfNameOrdinals);
    const DWORD* pFunctions = reinterpret_cast<const DWORD*>(pBase + pExports->AddressOfFunctions);
    for (DWORD i = 0; i < pExports->NumberOfNames; i++)
        if (std::strstr(reinterpret_cast<const char*>(pBase + pNames[i]), pszPart) != nullptr)
            return pBase + pFunctions[pOrdinals[i]];
    return nullptr;
}
