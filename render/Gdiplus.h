// GDI+ start-up and shut-down; the flat functions are bound from gdiplus.dll at run time.
#pragma once

#include <windows.h>

#include <cstdint>

struct GdiplusStartupInputFlat {
    UINT32 GdiplusVersion;
    void* DebugEventCallback;
    BOOL SuppressBackgroundThread;
    BOOL SuppressExternalCodecs;
};

// The flat entry points in use, resolved by name; all NULL when GDI+ is not running.
struct GdiplusApi {
    int(WINAPI* Startup)(ULONG_PTR*, const GdiplusStartupInputFlat*, void*);
    void(WINAPI* Shutdown)(ULONG_PTR);

    // Smooth cursor marks: graphics and pen handles are opaque pointers.
    int(WINAPI* CreateFromHDC)(HDC, void** ppGraphics);
    int(WINAPI* DeleteGraphics)(void* pGraphics);
    int(WINAPI* SetSmoothingMode)(void* pGraphics, int nMode);
    int(WINAPI* CreatePen1)(DWORD argb, float fWidth, int nUnit, void** ppPen);
    int(WINAPI* DeletePen)(void* pPen);
    int(WINAPI* DrawLine)(void* pGraphics, void* pPen, float x1, float y1, float x2, float y2);
};

class CGdiplus {
public:
    CGdiplus();
    virtual ~CGdiplus();

    // 0 smooth lines, 1 plain lines, 2 GDI+ unavailable for the whole run.
    int m_nNoSmoothing;
    ULONG_PTR m_ulGdiplusToken;
    GdiplusStartupInputFlat m_gdiplusInput;

    // Bound entry points; reached only while m_nNoSmoothing is not 2.
    const GdiplusApi& Api() const { return m_api; }

private:
    HMODULE m_hmodGdiplus;
    GdiplusApi m_api;
};
