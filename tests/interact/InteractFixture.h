// The real gauge window in this process, with helpers to find its handles and move the cursor.
#pragma once

#include <windows.h>

#include "tests/support/GaugeFixture.h"

class InteractTest : public GaugeWindowTest {
protected:
    void SetUp() override;

    // Sets the geometry and rebuilds the frame around the centre at (640, 512).
    void Reshape(int nShape, double dBase, bool bReverse = false, int nAway = 0, int nRadius = 110);

    // Client points: centre-relative (dx, dy), and the middles of the two handles.
    POINT Client(int dx, int dy) const;
    POINT TurnHandle() const;
    POINT SizeHandle() const;
    POINT Screen(POINT ptClient) const;
    POINT CentreOnScreen() const;

    void PlaceCursor(POINT ptScreen);
    // Puts the cursor on a client point and lets the window shape it, as a move over it does.
    HCURSOR CursorShownAt(POINT ptClient, UINT uMouseMessage = WM_MOUSEMOVE);
};
