// The graduated scale in plain GDI: lines drawn long from the centre, their inner parts
// erased by discs of the key colour.
#pragma once

#include <windows.h>

#include "gauge/Parts.h"

// Draws into the frame with the viewport origin at the centre; puts the entry pen back.
void DrawScale(HDC hdc, const GaugeParts& p, int nLabelStep, int nNumberRadius);
