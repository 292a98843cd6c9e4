#include "tests/support/GdiCount.h"

#include <windows.h>
#include <winternl.h>

#include <tlhelp32.h>

#include <algorithm>
#include <vector>

namespace {

// One entry of the GDI handle table that the process environment block points to; Wine
// lays it out as 64-bit Windows does, for 32-bit processes too.
struct GdiTableEntry {
    UINT64 uKernelObject;
    ULONG uOwner;
    USHORT uUnique;
    UCHAR uType;
    UCHAR uFlags;
    UINT64 uUserObject;
};
const int kGdiTableEntries = 16384;

// GdiSharedHandleTable in the 64-bit process environment block.
const UINT64 kPeb64GdiTableOffset = 0xF8;

template <typename T>
bool ReadAt(HANDLE hProcess, UINT64 uAddress, T& value)
{
    // A 32-bit reader cannot reach above 4 GB.
    if (uAddress != (UINT_PTR)uAddress)
        return false;
    return ReadProcessMemory(hProcess, reinterpret_cast<const void*>((UINT_PTR)uAddress), &value, sizeof(value),
                             nullptr)
        != FALSE;
}

#ifdef _WIN64
typedef LONG(NTAPI* PFN_NtQueryInformationProcess)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);

// The environment block of a process of this program's bitness.
UINT64 Peb64Of(HANDLE hProcess)
{
    const auto pfnQuery = reinterpret_cast<PFN_NtQueryInformationProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION pbi = {};
    if (pfnQuery == nullptr || pfnQuery(hProcess, ProcessBasicInformation, &pbi, sizeof(pbi), nullptr) != 0)
        return 0;
    return (UINT_PTR)pbi.PebBaseAddress;
}
#else
typedef LONG(NTAPI* PFN_NtQueryInformationThread)(HANDLE, THREADINFOCLASS, void*, ULONG, ULONG*);

struct ThreadBasicInformation {
    LONG nExitStatus;
    void* pTebBaseAddress;
    CLIENT_ID clientId;
    ULONG_PTR uAffinityMask;
    LONG nPriority;
    LONG nBasePriority;
};

// Any thread of the process, opened for querying; NULL when none is found.
HANDLE ThreadOf(HANDLE hProcess)
{
    const DWORD dwProcess = GetProcessId(hProcess);
    HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE)
        return NULL;
    THREADENTRY32 te = {};
    te.dwSize = sizeof(te);
    HANDLE hThread = NULL;
    for (BOOL b = Thread32First(hSnapshot, &te); b && hThread == NULL; b = Thread32Next(hSnapshot, &te))
        if (te.th32OwnerProcessID == dwProcess)
            hThread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, te.th32ThreadID);
    CloseHandle(hSnapshot);
    return hThread;
}

// A 32-bit process on a 64-bit system has a 64-bit environment block beside its own, and Wine
// publishes the handle table only there. As on Windows, the 32-bit thread block's
// GdiBatchCount field (offset 0xF70) holds the 64-bit thread block, whose Peb field (offset
// 0x60) holds that environment block.
UINT64 Peb64Of(HANDLE hProcess)
{
    const auto pfnQuery = reinterpret_cast<PFN_NtQueryInformationThread>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
    HANDLE hThread = ThreadOf(hProcess);
    if (pfnQuery == nullptr || hThread == NULL)
        return 0;
    ThreadBasicInformation tbi = {};
    const bool bQueried = pfnQuery(hThread, (THREADINFOCLASS)0, &tbi, sizeof(tbi), nullptr) == 0;
    CloseHandle(hThread);
    DWORD dwTeb64 = 0;
    UINT64 uPeb64 = 0;
    if (!bQueried || !ReadAt(hProcess, (UINT_PTR)tbi.pTebBaseAddress + 0xF70, dwTeb64) || dwTeb64 == 0
        || !ReadAt(hProcess, (UINT64)dwTeb64 + 0x60, uPeb64))
        return 0;
    return uPeb64;
}
#endif

// Read through ReadProcessMemory, which serves this process and another alike.
int CountGdiTable(HANDLE hProcess)
{
    const UINT64 uPeb = Peb64Of(hProcess);
    UINT64 uTable = 0;
    if (uPeb == 0 || !ReadAt(hProcess, uPeb + kPeb64GdiTableOffset, uTable) || uTable == 0 || uTable != (UINT_PTR)uTable)
        return -1;
    std::vector<GdiTableEntry> entries(kGdiTableEntries);
    if (!ReadProcessMemory(hProcess, reinterpret_cast<const void*>((UINT_PTR)uTable), entries.data(),
                           entries.size() * sizeof(GdiTableEntry), nullptr))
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
