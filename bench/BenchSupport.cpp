/*
 * Reads the performance counter as seconds and supplies the key fill that TimeAgainstFill times
 * before each call of the work, so results print as ratios to it.
 */
#include "bench/BenchSupport.h"

#include <algorithm>
#include <cstdio>

#include "gauge/View.h"
#include "gdi/KeptDib.h"

double Now()
{
    static LARGE_INTEGER freq = {};
    if (freq.QuadPart == 0)
        QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)freq.QuadPart;
}

std::wstring OwnDir()
{
    wchar_t sz[MAX_PATH];
    const DWORD cch = GetModuleFileNameW(NULL, sz, MAX_PATH);
    std::wstring str(sz, cch);
    // Drops the separator too, so callers append names that start with a backslash.
    return str.substr(0, str.find_last_of(L"\\/"));
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // v must not be empty; an even count gives the upper middle value: 1, 2, 3, 4 gives index 2,
    // so 3.
    return v[v.size() / 2];
}

// Members are destroyed in reverse order: the selection ends before the DC and bitmap go.
CKeyFill::CKeyFill(SIZE size, COLORREF crKey)
    : m_bm(CreateTopDownDib(size, 24)), m_dc(NULL), m_selBitmap(m_dc, m_bm)
{
    const CGdiObj<HBRUSH> brKey(CreateSolidBrush(crKey));
    const RECT rc = { 0, 0, size.cx, size.cy };
    FillRect(m_dc, &rc, brKey);
}

void FillKeyBitmap(int cx, int cy)
{
    // Destroyed on return, so the timed fill includes its cleanup.
    const CKeyFill fill({ cx, cy }, g_view.m_crKey);
}

void PrintAgainstFill(const char* pszCase, const char* pszWork, const AgainstFill& r)
{
    std::printf("%s  %dx%d  %s %8.3f ms  fill %7.3f ms  ratio %7.1f\n", pszCase, (int)r.size.cx, (int)r.size.cy,
                pszWork, r.dWork * 1e3, r.dFill * 1e3, r.dWork / r.dFill);
}

SIZE FrameSize()
{
    BITMAP bm = {};
    GetObjectW(g_view.m_hbmFrame, sizeof(bm), &bm);
    return { bm.bmWidth, bm.bmHeight };
}

void DrainQueue()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

void PrintSummary(const char* pszKey, double dValue)
{
    std::printf("summary %s %.2f\n", pszKey, dValue);
    std::fflush(stdout);
}
