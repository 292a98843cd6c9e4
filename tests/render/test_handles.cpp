#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <string>

#include "gauge/View.h"
#include "render/Handles.h"
#include "tests/render/FrameProbe.h"

namespace {

std::string Str(POINT pt)
{
    return "(" + std::to_string(pt.x) + "," + std::to_string(pt.y) + ")";
}

POINT Middle(const std::array<POINT, 4>& corners)
{
    return { (corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2 };
}

class Handles : public FrameProbeTest {};

} // namespace

TEST_F(Handles, RegionsSitWhereTheMarksAreDrawn)
{
    struct Row {
        int nShape;
        double dBase;
        bool bReverse;
        int nAway;
        POINT ptTurn;
        POINT ptSizeFirst, ptSizeThird;  // corners (R - 20, near) and (R - 6, far)
    } rows[] = {
        // Half: the circle on the base line 9 towards the scale, the square at its far end.
        { 180, 0, false, 0, { 96, 9 }, { -90, 2 }, { -104, 16 } },
        // Reversed: both mirrored about their lines.
        { 180, 0, true, 0, { 96, -9 }, { -90, -2 }, { -104, -16 } },
        // Quarter: the square on the 90-degree line, inside the quarter.
        { 90, 0, false, 0, { 96, 9 }, { 2, 90 }, { 16, 104 } },
        // Beyond the 90-degree line: the circle at the base line's far end, the square past the line.
        { 90, 0, false, 90, { -96, 9 }, { -2, 90 }, { -16, 104 } },
        // Full circle: the square on the base line itself, opposite the circle.
        { 360, 0, false, 0, { 96, 9 }, { 90, -2 }, { 104, -16 } },
        { 180, 90, false, 0, { -9, 96 }, { -2, -90 }, { -16, -104 } },
    };
    for (const Row& row : rows) {
        GaugeState state;
        state.nShape = row.nShape;
        state.dBase = row.dBase;
        state.bReverse = row.bReverse;
        state.nAway = row.nAway;
        Rebuild(state);
        const std::string strCase = std::to_string(row.nShape) + " base " + std::to_string(row.dBase)
                                    + (row.bReverse ? " reversed" : "") + " away " + std::to_string(row.nAway);
        const POINT ptTurn = TurnHandleCentre(g_view, g_view.m_nDpi);
        const std::array<POINT, 4> corners = SizeHandleCorners(g_view, g_view.m_nDpi);
        EXPECT_EQ(Str(row.ptTurn), Str(ptTurn)) << strCase;
        EXPECT_EQ(Str(row.ptSizeFirst), Str(corners[0])) << strCase;
        EXPECT_EQ(Str(row.ptSizeThird), Str(corners[2])) << strCase;

        const POINT ptSize = Middle(corners);
        EXPECT_TRUE(PtInRegion(g_view.m_hrgnTurnHandle, ptTurn.x, ptTurn.y)) << strCase;
        EXPECT_TRUE(PtInRegion(g_view.m_hrgnSizeHandle, ptSize.x, ptSize.y)) << strCase;
        EXPECT_FALSE(PtInRegion(g_view.m_hrgnTurnHandle, ptSize.x, ptSize.y)) << strCase;
        EXPECT_FALSE(PtInRegion(g_view.m_hrgnTurnHandle, ptTurn.x + 9, ptTurn.y)) << strCase;
        EXPECT_EQ(g_view.m_crTurnFill, At(ptTurn.x, ptTurn.y)) << strCase;
        EXPECT_EQ(g_view.m_crSizeFill, At(ptSize.x, ptSize.y)) << strCase;
        RECT rcSize;
        GetRgnBox(g_view.m_hrgnSizeHandle, &rcSize);
        EXPECT_EQ(g_view.m_crSizeFrame, At(rcSize.right - 1, rcSize.bottom - 1)) << strCase << ": the square's outline";
    }
}
