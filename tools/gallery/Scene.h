// The desktop the gallery shows the gauges on: a triangle with its base corners A and B on
// one line, about 33.7 degrees at A and 48.3 at B (between the scale's ticks, so that the
// cursor marks show). The gauges sit on A and B; the cursor goes to the apex C.
#pragma once

#include <windows.h>

namespace scene {
const POINT ptA = { 260, 800 };
const POINT ptB = { 1020, 800 };
const POINT ptC = { 737, 482 };
}
