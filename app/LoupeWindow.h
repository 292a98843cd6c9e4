// The loupe's window. Each copy makes its own when it first shows it; of the copies with the
// loupe on and the gauge shown, only the one whose centre is nearest the cursor shows it.
#pragma once

#include <windows.h>

// Every cursor position, in screen pixels; true when the loupe is on and the cursor moved, so
// that the position asks for a paint even where the angle stayed.
bool NoteLoupeCursor(POINT ptScreen);
// After each paint of the gauge: the loupe follows the position painted.
void UpdateLoupe(HWND hwndGauge);
// The gauge hid, the loupe was turned off or the copy is closing.
void HideLoupe(HWND hwndGauge);
void ToggleLoupe(HWND hwndGauge);
