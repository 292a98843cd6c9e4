// Registering, creating and running the one gauge window.
#pragma once

#include <windows.h>

void LoadNames(HINSTANCE hInstance);
void RegisterGaugeClass(HINSTANCE hInstance);
BOOL CreateGaugeWindow(HINSTANCE hInstance, int nCmdShow);
// Runs until WM_QUIT and returns its wParam.
int RunMessageLoop(HACCEL hAccel);
