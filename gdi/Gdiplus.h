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

// Opaque GDI+ objects of the flat interface; a solid fill is handed around as its brush.
struct GpGraphics;
struct GpPen;
struct GpBrush;
struct GpRegion;

// The flat entry points in use, resolved by name; all NULL when GDI+ is not running.
// Every drawing call returns a GDI+ status, 0 for Ok.
struct GdiplusApi {
    int(WINAPI* Startup)(ULONG_PTR*, const GdiplusStartupInputFlat*, void*);
    void(WINAPI* Shutdown)(ULONG_PTR);
    // Smooth scale.
    int(WINAPI* CreateFromHDC)(HDC, GpGraphics**);
    int(WINAPI* DeleteGraphics)(GpGraphics*);
    int(WINAPI* SetSmoothingMode)(GpGraphics*, int);
    int(WINAPI* CreatePen1)(DWORD, float, int, GpPen**);
    int(WINAPI* DeletePen)(GpPen*);
    int(WINAPI* DrawLine)(GpGraphics*, GpPen*, float, float, float, float);
    int(WINAPI* DrawArcI)(GpGraphics*, GpPen*, int, int, int, int, float, float);
    int(WINAPI* CreateSolidFill)(DWORD, GpBrush**);
    int(WINAPI* DeleteBrush)(GpBrush*);
    int(WINAPI* CreateRegionHrgn)(HRGN, GpRegion**);
    int(WINAPI* FillRegion)(GpGraphics*, GpBrush*, GpRegion*);
    int(WINAPI* DeleteRegion)(GpRegion*);
};

class CGdiplus {
public:
    CGdiplus();
    virtual ~CGdiplus();

    // False when GDI+ is unavailable for the whole run.
    bool Running() const { return m_api.Startup != NULL; }

    ULONG_PTR m_ulGdiplusToken;
    GdiplusStartupInputFlat m_gdiplusInput;

    // Bound entry points; all NULL while GDI+ is not running.
    const GdiplusApi& Api() const { return m_api; }

private:
    HMODULE m_hmodGdiplus;
    GdiplusApi m_api;
};
