// Turning freshly loaded settings into a working gauge window.
#pragma once

#include <windows.h>

void SetUpWindow(HWND hwnd);
