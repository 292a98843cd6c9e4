// The real gauge window with a chosen state, its frame rebuilt and read back pixel by pixel.
#pragma once

#include <windows.h>

#include "tests/support/GaugeFixture.h"
#include "tests/support/GaugeState.h"
#include "tests/support/Pixels.h"

// The base angle that puts scale offset a on the line pointing right from the centre.
double BaseForOffsetOnRight(double a, bool bReverse = false);

class FrameProbeTest : public GaugeWindowTest {
protected:
    void SetUp() override;

    // Sets the state, rebuilds the frame as the program does and reads it back.
    void Rebuild(const GaugeState& state);

    // The frame's pixel at (dx, dy) from the centre; CLR_INVALID outside the bitmap.
    COLORREF At(int dx, int dy) const;
    bool IsScale(int dx, int dy) const { return At(dx, dy) == m_crScale; }
    bool IsKey(int dx, int dy) const;
    // Whether any pixel within the square of half side nReach around (dx, dy) is scale-coloured.
    bool ScaleNear(int dx, int dy, int nReach) const;

    PixelImage m_frame;
    COLORREF m_crScale = 0;
};
