// Geometry steps around showing and closing the gauge.
#pragma once

#include <windows.h>

// Brings a gauge that was hidden back inside the screen.
void PrepareShow(HWND hwnd);
// Records the topmost state and where the centre is now, for the settings file.
void StoreClosingState(HWND hwnd);
bool ReadTopmost(HWND hwnd);
