// A gauge's geometry and looks as the rendering and soak tests set them on g_view.
#pragma once

#include <windows.h>

// Every field has the default gauge's value.
struct GaugeState {
    int nShape = 180;
    int nKind = 0;
    int nRadius = 110;
    double dBase = 0.0;
    bool bReverse = false;
    int nAway = 0;
    int nMargin = 0;
    int nMode = 0;
    int nNoSmoothing = 1;
};

// Puts the state into g_view with the centre at (640, 512); smoothing stays off where GDI+
// is missing. The frame is not rebuilt.
void SetGaugeState(const GaugeState& state);
