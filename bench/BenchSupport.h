// What the benchmarks share: a clock, medians, the gauge window and the cheapest frame.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

double Now();
double Median(std::vector<double> v);
// The folder this program was started from (benchmarks start others beside them).
std::wstring OwnDir();
// The real gauge window of this process, made as the program makes it; NULL when it failed.
HWND OpenBenchGauge();
// The least a frame costs: a bitmap of its size made and filled with the key colour.
void FillKeyBitmap(HWND hwnd, int cx, int cy);
// The frame bitmap's size now.
SIZE FrameSize();
