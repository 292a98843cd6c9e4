// The least a rebuild of an unchanged shape must draw: the key-colour fill of the frame that
// the other benchmarks time against (a bitmap of the frame's size and kind made, filled and
// deleted), with the scale's rays drawn over it.
#pragma once

#include <windows.h>

#include <vector>

class CFillRays {
public:
    // Takes the gauge's frame size, colours and rays as they are now.
    CFillRays();

    void Draw() const;

private:
    SIZE m_size;
    COLORREF m_crKey;
    COLORREF m_crScale;
    POINT m_ptCentre;
    std::vector<POINT> m_rayEnds;
};
