#include "probes/ProcessMemory.h"

#include <psapi.h>

#include <vector>

size_t PrivateBytesOf(HANDLE hProcess)
{
    PROCESS_MEMORY_COUNTERS_EX pmc = {};
    pmc.cb = sizeof(pmc);
    if (!GetProcessMemoryInfo(hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc)))
        return 0;
    return pmc.PrivateUsage != 0 ? pmc.PrivateUsage : pmc.PagefileUsage;
}

static size_t BusyBytes(HANDLE hHeap)
{
    size_t cb = 0;
    if (!HeapLock(hHeap))
        return 0;
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(hHeap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            cb += entry.cbData;
    HeapUnlock(hHeap);
    return cb;
}

size_t HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps((DWORD)heaps.size(), heaps.data()));
    size_t cb = 0;
    for (HANDLE hHeap : heaps)
        cb += BusyBytes(hHeap);
    return cb;
}
