// The program's gauge window made in this process as the program makes it: for the tests,
// the benchmarks and the gallery, which call the program's own functions on it.
#pragma once

#include <windows.h>

// NULL when the window could not be created. The settings file beside this program is read.
HWND OpenProgramGauge(int nCmdShow);
