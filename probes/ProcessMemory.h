// Memory a process holds: its private bytes, and what its heaps have handed out.
#pragma once

#include <windows.h>

#include <cstddef>

// PrivateUsage where the platform fills it; Wine leaves it 0 and fills PagefileUsage, which
// Windows documents as the same commit charge. 0 when the process cannot be queried.
size_t PrivateBytesOf(HANDLE hProcess);

// The bytes of every block in use in this process's heaps, exact to the byte: unlike private
// bytes it does not move when an allocator keeps or returns free pages.
size_t HeapBytesInUse();
