// The gauge window's layered style and attributes, as the settings ask for them.
#pragma once

#include <windows.h>

// Whether the system offers SetLayeredWindowAttributes.
bool HasLayeredAttributes();

void ApplyLayeredStyle(HWND hwnd);
void ApplyLayeredAttributes(HWND hwnd);
