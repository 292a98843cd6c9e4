#include "tests/support/GdiCount.h"

#include <windows.h>
#include <winternl.h>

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

const BYTE* OwnPeb()
{
    const auto pfnQuery = reinterpret_cast<PFN_NtQueryInformationProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION pbi = {};
    if (pfnQuery == nullptr || pfnQuery(GetCurrentProcess(), ProcessBasicInformation, &pbi, sizeof(pbi), nullptr) != 0)
        return nullptr;
    return reinterpret_cast<const BYTE*>(pbi.PebBaseAddress);
}

int CountGdiTable()
{
    const BYTE* pPeb = OwnPeb();
    if (pPeb == nullptr)
        return -1;
    const GdiTableEntry* pTable = *reinterpret_cast<GdiTableEntry* const*>(pPeb + kPebGdiTableOffset);
    if (pTable == nullptr)
        return -1;
    int n = 0;
    for (int i = 0; i < kGdiTableEntries; i++)
        if (pTable[i].uType != 0)
            n++;
    return n;
}

} // namespace

int LiveGdiObjectCount()
{
    const DWORD dwCount = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return dwCount != 0 ? (int)dwCount : CountGdiTable();
}
