// The numbers of the scale, each turned along its radius and never upside down.
#pragma once

#include <windows.h>

#include "gauge/Parts.h"

#include <vector>

// One number as it is written: reference point, turn and alignment of its text.
struct NumberPlace {
    POINT pt;
    int nDirection;   // screen direction of its radius, whole degrees in [0, 360)
    int nEscapement;  // tenths of a degree, also the orientation
    UINT uAlign;
    int nValue;
};

// The number at scale offset x, dHalfHeight (pixels: half the scaled font's text) to the
// clockwise side of its radius.
NumberPlace PlaceNumber(const CGaugeSettings& st, double x, int nValue, int nNumberRadius, double dHalfHeight);
// Every number of the current unit and shape, in writing order.
std::vector<NumberPlace> ScaleNumberPlaces(const CGaugeSettings& st, int nLabelStep, int nNumberRadius, double dHalfHeight);

// Writes the numbers into the frame with the viewport origin at the centre.
void DrawScaleNumbers(HDC hdc, const GaugeParts& p, int nLabelStep, int nNumberRadius);
