#include "tests/support/GdiCount.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <vector>

namespace {

// One entry of the GDI handle table that the process environment block points to; Wine
// lays it out as Windows does.
struct GdiTableEntry {
    UINT64 uKernelObject;
    ULONG uOwner;
    USHORT uUnique;
    UCHAR uType;
    UCHAR uFlags;
    UINT64 uUserObject;
};
const int kGdiTableEntries = 16384;

#ifdef _WIN64
const size_t kPebGdiTableOffset = 0xF8;
#else
const size_t kPebGdiTableOffset = 0x94;
#endif

typedef LONG(NTAPI* PFN_NtQueryInformationProcess)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);

const BYTE* PebOf(HANDLE hProcess)
{
    const auto pfnQuery = reinterpret_cast<PFN_NtQueryInformationProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION pbi = {};
    if (pfnQuery == nullptr || pfnQuery(hProcess, ProcessBasicInformation, &pbi, sizeof(pbi), nullptr) != 0)
        return nullptr;
    return reinterpret_cast<const BYTE*>(pbi.PebBaseAddress);
}

// Read through ReadProcessMemory, which serves this process and another alike.
int CountGdiTable(HANDLE hProcess)
{
    const BYTE* pPeb = PebOf(hProcess);
    const GdiTableEntry* pTable = nullptr;
    if (pPeb == nullptr
        || !ReadProcessMemory(hProcess, pPeb + kPebGdiTableOffset, &pTable, sizeof(pTable), nullptr)
        || pTable == nullptr)
        return -1;
    std::vector<GdiTableEntry> entries(kGdiTableEntries);
    if (!ReadProcessMemory(hProcess, pTable, entries.data(), entries.size() * sizeof(GdiTableEntry), nullptr))
        return -1;
    return (int)std::count_if(entries.begin(), entries.end(), [](const GdiTableEntry& e) { return e.uType != 0; });
}

} // namespace

int LiveGdiObjectCount()
{
    return GdiObjectCountOf(GetCurrentProcess());
}

int GdiObjectCountOf(HANDLE hProcess)
{
    const DWORD dwCount = GetGuiResources(hProcess, GR_GDIOBJECTS);
    return dwCount != 0 ? (int)dwCount : CountGdiTable(hProcess);
}
