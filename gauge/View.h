// The one gauge object: its settings, its geometry and the drawing objects it owns.
#pragma once

#include <windows.h>

#include "gauge/DrawingObjects.h"
#include "gauge/Geometry.h"
#include "gauge/Parts.h"
#include "gauge/Settings.h"
#include "gdi/Gdiplus.h"

// The settings, the geometry and the drawing objects are parts of their own, so that drawing
// takes just them.
class CTessmarView : public CGdiplus, public CGaugeSettings, public CGaugeGeometry, public CDrawingObjects {
public:
    CTessmarView();
    virtual ~CTessmarView();

    bool m_bLayeredAvailable;
    int m_nIconIndex;
    HCURSOR m_hcurTurn;          // cursors at m_nDpi's size
    HCURSOR m_hcurTurnPressed;
    HCURSOR m_hcurSize[8];
    bool m_bCursorsOwned;        // loaded at a size of their own, not the module's shared ones
};

extern CTessmarView g_view;

// Destroys the cursors the gauge owns (never a shared one, nor the system arrow that stands in
// for a missing one) and clears them all.
void DestroyGaugeCursors(CTessmarView& v);

// The view's parts, for the drawing.
inline GaugeParts PartsOf(CTessmarView& v) { return { v, v, v, v.Api() }; }
