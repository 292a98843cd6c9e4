#include "render/Gdiplus.h"

template <typename F>
static bool Bind(HMODULE hmod, const char* pszName, F& pfn)
{
    pfn = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(hmod, pszName)));
    return pfn != nullptr;
}

static bool BindMarkLine(HMODULE hmod, GdiplusApi& api)
{
    return Bind(hmod, "GdipCreateFromHDC", api.CreateFromHDC) && Bind(hmod, "GdipDeleteGraphics", api.DeleteGraphics)
        && Bind(hmod, "GdipSetSmoothingMode", api.SetSmoothingMode) && Bind(hmod, "GdipCreatePen1", api.CreatePen1)
        && Bind(hmod, "GdipDeletePen", api.DeletePen) && Bind(hmod, "GdipDrawLine", api.DrawLine);
}

CGdiplus::CGdiplus()
    : m_nNoSmoothing(1), m_ulGdiplusToken(0), m_gdiplusInput{ 1, nullptr, FALSE, FALSE },
      m_hmodGdiplus(NULL), m_api{}
{
    // Presence test first: a system without GDI+ never gets a call into it.
    HMODULE hmodProbe = LoadLibraryW(L"gdiplus.dll");
    if (hmodProbe == NULL) {
        m_nNoSmoothing = 2;
        return;
    }
    FreeLibrary(hmodProbe);

    m_hmodGdiplus = LoadLibraryW(L"gdiplus.dll");
    GdiplusApi api{};
    if (m_hmodGdiplus == NULL || !Bind(m_hmodGdiplus, "GdiplusStartup", api.Startup)
        || !Bind(m_hmodGdiplus, "GdiplusShutdown", api.Shutdown) || !BindMarkLine(m_hmodGdiplus, api)
        || api.Startup(&m_ulGdiplusToken, &m_gdiplusInput, nullptr) != 0) {
        m_nNoSmoothing = 2;
        return;
    }
    m_api = api;
}

CGdiplus::~CGdiplus()
{
    if (m_nNoSmoothing != 2)
        m_api.Shutdown(m_ulGdiplusToken);
    if (m_hmodGdiplus != NULL)
        FreeLibrary(m_hmodGdiplus);
}
