#pragma once

#include <windows.h>

LRESULT CALLBACK GaugeWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
