// The GDI objects the gauge draws with and the ones its drawing makes, each owned here and
// released with it.
#pragma once

#include <windows.h>

#include "gdi/GdiScoped.h"
#include "gdi/NumberFonts.h"
#include "gdi/PaintObjects.h"
#include "gdi/ShownOutline.h"

struct CDrawingObjects {
    CGdiObj<HBITMAP> m_hbmFrame;
    CGdiObj<HRGN> m_hrgnTurnHandle;  // centre-relative, for the hit test
    CGdiObj<HRGN> m_hrgnSizeHandle;
    CGdiObj<HFONT> m_hfontNumber;
    CGdiObj<HFONT> m_hfontValue;
    HRGN m_hrgnWindow = NULL;        // owned by the window once set
    LOGFONTW m_lfValue{};
    COLORREF m_crKey = CLR_INVALID;
    COLORREF m_crLabel = CLR_INVALID;
    CPaintObjects m_paint;
    CShownOutline m_outlineShown;
    CNumberFonts m_numberFonts;
};
