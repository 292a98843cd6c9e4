// The parts of the gauge its drawing reads: the settings as they stand, the geometry and the
// drawing objects, which the drawing brings up to date.
#pragma once

#include "gauge/DrawingObjects.h"
#include "gauge/Geometry.h"
#include "gauge/Settings.h"
#include "gdi/Gdiplus.h"

struct GaugeParts {
    const CGaugeSettings& s;
    CGaugeGeometry& g;
    CDrawingObjects& d;
    const GdiplusApi& api;
};
