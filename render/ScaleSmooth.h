// The graduated scale through GDI+: every tick a segment of its own length, nothing erased.
#pragma once

#include <windows.h>

#include "gauge/Parts.h"

// Whether the scale is drawn smooth: smoothing chosen, and not the colour-keyed mode, where
// the blended edge pixels would ring the transparent background with a fringe.
bool SmoothScaleChosen(const CGaugeSettings& st);

// Same contract as DrawScale; reached only while GDI+ is running.
void DrawScaleSmooth(HDC hdc, const GaugeParts& p, int nLabelStep, int nNumberRadius);
