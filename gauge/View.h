// The one gauge object: every setting, the geometry and the shared drawing objects.
#pragma once

#include <windows.h>

#include "gauge/Gdiplus.h"
#include "gauge/NumberFonts.h"
#include "gauge/PaintObjects.h"
#include "gauge/ShownOutline.h"

class CTessmarView : public CGdiplus {
public:
    CTessmarView();
    virtual ~CTessmarView();

    COLORREF m_crBackground;
    COLORREF m_crValue;
    COLORREF m_crScale;
    COLORREF m_crTurnFill;
    COLORREF m_crTurnFrame;
    COLORREF m_crSizeFill;
    COLORREF m_crSizeFrame;
    int m_nMeasureKind;          // 0 degrees, 1 degrees-minutes, 2 radians, 3 percent, 4 gradient
    int m_nDecimalDegree;
    int m_nDecimalRadian;
    int m_nDecimalPercent;
    int m_nDecimalGrad;
    int m_nMargin;               // 0 or 4 pixels along the straight edges
    bool m_bTurnAutomatic;
    int m_nTurnKind;             // 0 counter-clockwise, 1 clockwise, 2 fold back at 180
    int m_nShapeKind;            // 90, 180 or 360
    bool m_bLayeredAvailable;
    int m_nLayeredMode;          // 0 opaque, 1 translucent, 2 background transparent
    int m_nLayeredAlpha;
    HBITMAP m_hbmFrame;
    int m_nIconIndex;
    HCURSOR m_hcurTurn;          // cursors at m_nDpi's size
    HCURSOR m_hcurTurnPressed;
    HCURSOR m_hcurSize[8];
    bool m_bCursorsOwned;        // loaded at a size of their own, not the module's shared ones
    int m_nDragMode;             // 0 none, 1 rotate, 2 resize, 3 move
    double m_dDragAnchor;
    HRGN m_hrgnTurnHandle;
    HRGN m_hrgnSizeHandle;
    POINT m_ptOriginClient;
    POINT m_ptOrigin;
    bool m_bTopmost;
    double m_dBaseAngle;
    bool m_bReverse;
    int m_nAway;                 // quarter offset, 0 or 90
    int m_nRadius;
    int m_nRayLength;
    HRGN m_hrgnWindow;           // owned by the window once set
    double m_dMeasured;          // +infinity while no direction is defined
    POINT m_ptValueText;
    HFONT m_hfontNumber;
    HFONT m_hfontValue;
    LOGFONTW m_lfValue;
    COLORREF m_crKey;
    COLORREF m_crLabel;
    POINT m_ptDragOffset;
    bool m_bArm;                 // a line from the centre to the rim toward the cursor
    int m_nDpi;                  // the frame is drawn at this DPI; the geometry is in 96-DPI units
    bool m_bRadiusHalved;        // by the rebuild's retry: not the user's radius, not saved
    POINT m_ptPlate[4];          // the value plate's corners, centre-relative: the arm stops short of it
    CPaintObjects m_paint;
    CShownOutline m_outlineShown;
    CNumberFonts m_numberFonts;
};

extern CTessmarView g_view;

// Destroys the cursors the gauge owns (never a shared one, nor the system arrow that stands in
// for a missing one) and clears them all.
void DestroyGaugeCursors(CTessmarView& v);
