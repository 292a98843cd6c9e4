// How many GDI objects a process holds right now.
#pragma once

#include <windows.h>

// GetGuiResources where the platform answers it; Wine does not (it reports 0), and there the
// live entries of the process's GDI handle table, which Wine keeps per process, are counted.
// -1 when neither can be read.
int LiveGdiObjectCount();
// The same for another process, opened with PROCESS_QUERY_INFORMATION and PROCESS_VM_READ.
int GdiObjectCountOf(HANDLE hProcess);
