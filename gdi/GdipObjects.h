// Scoped GDI+ objects of the flat interface, and the colour GDI+ takes.
#pragma once

#include <windows.h>

#include "gdi/Gdiplus.h"

// Flat-interface enumeration values in use.
const int kSmoothingAntiAlias = 4;
const int kUnitWorld = 0;

// Owns one GDI+ object and deletes it with the flat call given, on every exit path.
template <typename T>
class CGdipObj {
public:
    typedef int(WINAPI* Deleter)(T*);
    explicit CGdipObj(Deleter pfnDelete) : m_p(nullptr), m_pfnDelete(pfnDelete) {}
    ~CGdipObj()
    {
        if (m_p != nullptr)
            m_pfnDelete(m_p);
    }
    CGdipObj(const CGdipObj&) = delete;
    CGdipObj& operator=(const CGdipObj&) = delete;

    // Where a creating call stores the new object.
    T** Out() { return &m_p; }
    operator T*() const { return m_p; }

private:
    T* m_p;
    Deleter m_pfnDelete;
};

// A COLORREF (0x00BBGGRR) as an opaque GDI+ colour (0xFFRRGGBB).
inline DWORD OpaqueArgb(COLORREF cr)
{
    return 0xFF000000u | ((DWORD)GetRValue(cr) << 16) | ((DWORD)GetGValue(cr) << 8) | GetBValue(cr);
}
