#include "gdi/Gdiplus.h"

template <typename F>
static bool Bind(HMODULE hmod, const char* pszName, F& pfn)
{
    pfn = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(hmod, pszName)));
    return pfn != nullptr;
}

// All or nothing: a GDI+ without one of the calls is treated as missing.
static bool BindAll(HMODULE hmod, GdiplusApi& api)
{
    return Bind(hmod, "GdiplusStartup", api.Startup) && Bind(hmod, "GdiplusShutdown", api.Shutdown)
        && Bind(hmod, "GdipCreateFromHDC", api.CreateFromHDC)
        && Bind(hmod, "GdipDeleteGraphics", api.DeleteGraphics)
        && Bind(hmod, "GdipSetSmoothingMode", api.SetSmoothingMode)
        && Bind(hmod, "GdipCreatePen1", api.CreatePen1) && Bind(hmod, "GdipDeletePen", api.DeletePen)
        && Bind(hmod, "GdipDrawLine", api.DrawLine) && Bind(hmod, "GdipDrawArcI", api.DrawArcI)
        && Bind(hmod, "GdipCreateSolidFill", api.CreateSolidFill)
        && Bind(hmod, "GdipDeleteBrush", api.DeleteBrush)
        && Bind(hmod, "GdipCreateRegionHrgn", api.CreateRegionHrgn)
        && Bind(hmod, "GdipFillRegion", api.FillRegion)
        && Bind(hmod, "GdipDeleteRegion", api.DeleteRegion);
}

CGdiplus::CGdiplus()
    : m_ulGdiplusToken(0), m_gdiplusInput{ 1, nullptr, FALSE, FALSE },
      m_hmodGdiplus(NULL), m_api{}
{
    // Presence test first: a system without GDI+ never gets a call into it.
    HMODULE hmodProbe = LoadLibraryW(L"gdiplus.dll");
    if (hmodProbe == NULL)
        return;
    FreeLibrary(hmodProbe);

    m_hmodGdiplus = LoadLibraryW(L"gdiplus.dll");
    GdiplusApi api{};
    if (m_hmodGdiplus == NULL || !BindAll(m_hmodGdiplus, api)
        || api.Startup(&m_ulGdiplusToken, &m_gdiplusInput, nullptr) != 0)
        return;
    m_api = api;
}

CGdiplus::~CGdiplus()
{
    if (Running())
        m_api.Shutdown(m_ulGdiplusToken);
    if (m_hmodGdiplus != NULL)
        FreeLibrary(m_hmodGdiplus);
}
