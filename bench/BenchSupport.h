// What the benchmarks share: a clock, medians, their folder, the cheapest frame, timings taken
// in turns and the summary lines.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "gdi/GdiScoped.h"

double Now();
double Median(std::vector<double> v);
// The folder this program was started from (benchmarks start others beside them).
std::wstring OwnDir();
// A bitmap of the frame's kind made, selected into a memory DC of its own and filled with the
// key colour; all of it deleted at the end of its scope.
class CKeyFill {
public:
    CKeyFill(SIZE size, COLORREF crKey);
    operator HDC() const { return m_dc; }

private:
    const CGdiObj<HBITMAP> m_bm;
    const CMemDC m_dc;
    const CSelection m_selBitmap;
};
// The least a frame costs: a key fill of its size with the gauge's key colour.
void FillKeyBitmap(int cx, int cy);
// The frame bitmap's size now.
SIZE FrameSize();

// Medians of nRuns calls of work(i), each after a key fill of the frame's size at that moment.
struct AgainstFill {
    double dWork;
    double dFill;
    SIZE size;
};
template <typename F>
AgainstFill TimeAgainstFill(int nRuns, F work)
{
    std::vector<double> works, fills;
    SIZE size = FrameSize();
    for (int i = 0; i < nRuns; i++) {
        const double t0 = Now();
        FillKeyBitmap(size.cx, size.cy);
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

// Medians of nRuns calls of work(i) and of base(i), taken in turns so that both meet the same
// machine; settle() runs after each call, outside the timing.
struct SideBySide {
    double dWork;
    double dBase;
    double Ratio() const { return dWork / dBase; }
};
template <typename W, typename B, typename S>
SideBySide TimeSideBySide(int nRuns, W work, B base, S settle)
{
    std::vector<double> works, bases;
    for (int i = 0; i < nRuns; i++) {
        const double t0 = Now();
        work(i);
        works.push_back(Now() - t0);
        settle();
        const double t1 = Now();
        base(i);
        bases.push_back(Now() - t1);
        settle();
    }
    return { Median(works), Median(bases) };
}

// Empties this thread's queue: Wine posts a window messages about its own moves and shapes.
void DrainQueue();

// One of the figures bench_all ends with: "summary KEY VALUE".
void PrintSummary(const char* pszKey, double dValue);
