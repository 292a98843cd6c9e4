// The plate under the measured value, and where the live layer writes the value on it.
#pragma once

#include <windows.h>

#include "gauge/Parts.h"

#include <array>

struct PlateLayout {
    bool bUpright;                  // full circle: a screen rectangle below the centre
    RECT rcUpright;
    std::array<POINT, 4> corners;   // partial scales: a rectangle along the base line
    POINT ptText;                   // reference point of top-centre aligned text
    int nEscapement;                // tenths of a degree, also the orientation
};

// The widest text the current unit and decimals produce.
void FormatProbeText(const CGaugeSettings& st, wchar_t (&sz)[64]);
// The plate and text placement for text of the given extent, in pixels at nDpi.
PlateLayout PlaceValuePlate(const CGaugeSettings& st, SIZE sizeText, int nDpi);

// Fills the plate into the frame (viewport at the centre) and sets m_ptValueText, the
// escapement of m_lfValue and the plate's corners for the live layer; a held reading's plate
// is framed.
void DrawValueLabel(HDC hdc, const GaugeParts& p);
