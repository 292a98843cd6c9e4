// What the benchmarks share: a clock, medians, their folder and the cheapest frame.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

double Now();
double Median(std::vector<double> v);
// The folder this program was started from (benchmarks start others beside them).
std::wstring OwnDir();
// The least a frame costs: a bitmap of its size made and filled with the key colour.
void FillKeyBitmap(HWND hwnd, int cx, int cy);
// The frame bitmap's size now.
SIZE FrameSize();

// Medians of nRuns calls of work(i), each after a key fill of the frame's size at that moment.
struct AgainstFill {
    double dWork;
    double dFill;
    SIZE size;
};
template <typename F>
AgainstFill TimeAgainstFill(HWND hwnd, int nRuns, F work)
{
    std::vector<double> works, fills;
    SIZE size = FrameSize();
    for (int i = 0; i < nRuns; i++) {
        const double t0 = Now();
        FillKeyBitmap(hwnd, size.cx, size.cy);
        const double t1 = Now();
        work(i);
        const double t2 = Now();
        fills.push_back(t1 - t0);
        works.push_back(t2 - t1);
        size = FrameSize();
    }
    return { Median(works), Median(fills), size };
}
// One line: the case, the frame's size, both times and their ratio.
void PrintAgainstFill(const char* pszCase, const char* pszWork, const AgainstFill& r);
