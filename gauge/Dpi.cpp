#include "gauge/Dpi.h"

// Declared here rather than taken from the SDK: the program must start on systems without them.
typedef HRESULT(WINAPI* PFN_GetDpiForMonitor)(HMONITOR hmon, int nType, UINT* puDpiX, UINT* puDpiY);
typedef UINT(WINAPI* PFN_GetDpiForWindow)(HWND hwnd);
typedef int(WINAPI* PFN_GetSystemMetricsForDpi)(int nIndex, UINT uDpi);

// MDT_EFFECTIVE_DPI: the DPI the system scales a window by.
static const int kEffectiveDpi = 0;

template <typename F>
static F FindIn(HMODULE hmod, const char* pszName)
{
    return hmod != NULL ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(hmod, pszName))) : nullptr;
}

template <typename F>
static F FindUser32(const char* pszName)
{
    return FindIn<F>(GetModuleHandleW(L"user32.dll"), pszName);
}

static double ScaleOf(int nDpi)
{
    return nDpi / (double)kBaseDpi;
}

int ToPixels(int nUnits, int nDpi)
{
    return MulDiv(nUnits, nDpi, kBaseDpi);
}

double ToPixelsD(double dUnits, int nDpi)
{
    return dUnits * ScaleOf(nDpi);
}

double ToUnits(double dPixels, int nDpi)
{
    return dPixels / ScaleOf(nDpi);
}

int SystemDpi()
{
    HDC hdc = GetDC(NULL);
    const int nDpi = hdc != NULL ? GetDeviceCaps(hdc, LOGPIXELSX) : 0;
    if (hdc != NULL)
        ReleaseDC(NULL, hdc);
    return nDpi > 0 ? nDpi : kBaseDpi;
}

static int MonitorDpi(HMONITOR hmon)
{
    // shcore exists from Windows 8.1 on; before it every window has the system's DPI.
    HMODULE hmodShcore = LoadLibraryW(L"shcore.dll");
    const PFN_GetDpiForMonitor pfn = FindIn<PFN_GetDpiForMonitor>(hmodShcore, "GetDpiForMonitor");
    UINT uDpiX = 0, uDpiY = 0;
    const bool bFound = pfn != nullptr && SUCCEEDED(pfn(hmon, kEffectiveDpi, &uDpiX, &uDpiY)) && uDpiX > 0;
    if (hmodShcore != NULL)
        FreeLibrary(hmodShcore);
    return bFound ? (int)uDpiX : SystemDpi();
}

int DpiAtPoint(POINT pt)
{
    return MonitorDpi(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST));
}

int WindowDpi(HWND hwnd)
{
    if (const PFN_GetDpiForWindow pfn = FindUser32<PFN_GetDpiForWindow>("GetDpiForWindow")) {
        const UINT uDpi = pfn(hwnd);
        if (uDpi > 0)
            return (int)uDpi;
    }
    return MonitorDpi(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST));
}

int MetricForDpi(int nIndex, int nDpi)
{
    if (const PFN_GetSystemMetricsForDpi pfn = FindUser32<PFN_GetSystemMetricsForDpi>("GetSystemMetricsForDpi"))
        return pfn(nIndex, (UINT)nDpi);
    return MulDiv(GetSystemMetrics(nIndex), nDpi, SystemDpi());
}
