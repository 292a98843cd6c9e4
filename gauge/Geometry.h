// Where the gauge stands and what it measures now: derived from the settings and the pointer,
// never stored.
#pragma once

#include <windows.h>

#include <limits>

#include "gauge/Dpi.h"
#include "gauge/Kinds.h"

struct CGaugeGeometry {
    POINT m_ptOriginClient{ 128, 128 };  // the centre in the window
    int m_nRayLength = 110;
    int m_nDpi = kBaseDpi;                // the frame is drawn at this DPI; the geometry is in 96-DPI units
    POINT m_ptValueText{ 0, 0 };
    double m_dMeasured = std::numeric_limits<double>::infinity();  // +infinity while no direction is defined
    bool m_bHeld = false;                 // the reading stays as it is while the cursor moves
    // While the reading is snapped to a line on the screen, m_dMeasured is the line's angle and
    // this its screen direction, away from the centre.
    bool m_bSnapped = false;
    double m_dSnapDirection = 0.0;
    int m_nDragMode = 0;                  // a DragMode
    double m_dDragAnchor = 0.0;
    POINT m_ptDragOffset{ 0, 0 };
    bool m_bRadiusHalved = false;         // by the rebuild's retry: not the user's radius, not saved
    POINT m_ptPlate[4] = {};              // the value plate's corners, centre-relative: the arm stops short of it
};
