// The cursor position in physical pixels, whatever DPI awareness the hooked process has.
#pragma once

#include <windows.h>

// Looks the DPI functions up in user32; called once per process when the library attaches.
void ResolvePhysicalCursor();

// Reads the cursor position without allocating or blocking; fit for the hook procedure.
void ReadPhysicalCursorPos(POINT& pt);
