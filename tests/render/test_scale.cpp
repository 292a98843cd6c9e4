/*
 * Checks the lines of the gauge's scale, first as the tick classes and edge lines that LayOutScale
 * returns, then as pixels in a frame drawn by Rebuild. Layout tests set the global g_view and pass
 * step and number radius themselves, which keeps FrameParamsFor out of them. Frame tests turn the
 * scale until the line of interest lies on the horizontal right of the centre, so a distance from
 * the centre is simply an x coordinate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gauge/Angles.h"
#include "gauge/View.h"
#include "render/ScaleLayout.h"
#include "tests/render/FrameProbe.h"

namespace {

// The scale offsets in degrees of a class's lines, read back from their directions.
std::vector<int> OffsetsOf(const TickClass& ticks)
{
    std::vector<int> offsets;
    for (const ScaleRay& ray : ticks.rays) {
        // Directions are absolute and in radians, so the base angle is taken off to get a scale
        // offset. This holds for a scale that isn't reversed.
        double a = (ray.dPhi * 180.0 / kPi) - g_view.m_dBaseAngle;
        NormalizeAngle(a);
        // Rounds to the nearest degree, because the conversion from radians can give 14.9999,
        // which a plain cast would turn into 14.
        offsets.push_back((int)std::floor(a + 0.5));
    }
    return offsets;
}

// A non-zero nSkipMultiple drops the values a coarser class already covers: Series(1, 89, 1, 5)
// keeps 89 - 17 = 72 of them. The step must be positive.
std::vector<int> Series(int nFrom, int nTo, int nStep, int nSkipMultiple = 0)
{
    std::vector<int> v;
    for (int a = nFrom; a <= nTo; a += nStep)
        if (nSkipMultiple == 0 || a % nSkipMultiple != 0)
            v.push_back(a);
    return v;
}

// Leaves margin and layered mode alone, so a test that changes those has to restore them itself.
void SetLayoutState(int nShape, int nKind, int nRadius)
{
    g_view.m_nShapeKind = nShape;
    g_view.m_nMeasureKind = nKind;
    g_view.m_nRadius = nRadius;
    g_view.m_dBaseAngle = 0;
    g_view.m_bReverse = false;
    g_view.m_nAway = 0;
}

// Adds nothing to the base fixture except a suite name of its own.
class ScaleFrame : public FrameProbeTest {};

} // namespace

// 5-degree ticks appear from R 100 and 1-degree ticks from R 200, with the finest class first. The
// classes don't overlap: a half scale has 179 inner degrees, less 35 multiples of 5, which leaves
// 144. The 10-degree class also omits the right angles, so it has 17 - 1 = 16 lines on a half
// scale and 36 - 4 = 32 on a circle.
TEST(ScaleLayout, DegreeTickClassesFollowTheRadius)
{
    struct Row {
        int nShape, nRadius;
        std::vector<int> innerRadii;
        std::vector<size_t> counts;
    } rows[] = {
        { 180, 99, { 19 }, { 16 } },
        { 180, 100, { 95, 19 }, { 18, 16 } },
        { 180, 110, { 105, 19 }, { 18, 16 } },
        { 180, 199, { 187, 19 }, { 18, 16 } },
        { 180, 200, { 194, 187, 19 }, { 144, 18, 16 } },
        { 90, 100, { 95, 19 }, { 9, 8 } },
        { 360, 200, { 194, 187, 19 }, { 288, 36, 32 } },
    };
    for (const Row& row : rows) {
        SetLayoutState(row.nShape, 0, row.nRadius);
        const ScaleLayout layout = LayOutScale(g_view, 10, row.nRadius - 20);
        // Has to stop the test, because the loop below indexes the row's lists by the number of
        // classes found.
        ASSERT_EQ(row.innerRadii.size(), layout.ticks.size()) << row.nShape << " R " << row.nRadius;
        for (size_t i = 0; i < layout.ticks.size(); i++) {
            EXPECT_EQ(row.innerRadii[i], layout.ticks[i].nInnerRadius) << row.nShape << " R " << row.nRadius;
            EXPECT_EQ(row.counts[i], layout.ticks[i].rays.size()) << row.nShape << " R " << row.nRadius;
        }
    }
    SetLayoutState(90, 0, 200);
    const ScaleLayout quarter = LayOutScale(g_view, 10, 166);
    EXPECT_EQ(Series(1, 89, 1, 5), OffsetsOf(quarter.ticks[0]));
    EXPECT_EQ(Series(5, 85, 10), OffsetsOf(quarter.ticks[1]));
    EXPECT_EQ(Series(10, 80, 10), OffsetsOf(quarter.ticks[2]));
}

TEST(ScaleLayout, PercentAndGradientTickClasses)
{
    SetLayoutState(180, 3, 79);
    ScaleLayout layout = LayOutScale(g_view, 30, 59);
    ASSERT_EQ(1u, layout.ticks.size());
    EXPECT_EQ(19, layout.ticks[0].nInnerRadius);
    EXPECT_EQ(8u, layout.ticks[0].rays.size()); // 5 ... 45 percent without 25

    SetLayoutState(180, 3, 80);
    layout = LayOutScale(g_view, 10, 60);
    ASSERT_EQ(2u, layout.ticks.size());
    EXPECT_EQ(73, layout.ticks[0].nInnerRadius);
    // The whole percents 1 to 49 without the nine multiples of 5 leave 40.
    EXPECT_EQ(40u, layout.ticks[0].rays.size());

    // R 110, n 90: the slopes 0.1 to 0.9 from 105, the slope 0.5 from 102.
    SetLayoutState(180, 4, 110);
    layout = LayOutScale(g_view, 10, 90);
    ASSERT_EQ(2u, layout.ticks.size());
    EXPECT_EQ(105, layout.ticks[0].nInnerRadius);
    // Slopes 0.1 to 0.9 without 0.5 are eight lines, doubled by their mirror images beyond 90
    // degrees. The slope 0.5 has its own class with the remaining two.
    EXPECT_EQ(16u, layout.ticks[0].rays.size());
    EXPECT_EQ(102, layout.ticks[1].nInnerRadius);
    EXPECT_EQ(2u, layout.ticks[1].rays.size());

    // A quarter beyond the 90-degree line has only the mirrored slope lines.
    SetLayoutState(90, 4, 110);
    // Must follow SetLayoutState, which resets this field to 0.
    g_view.m_nAway = 90;
    layout = LayOutScale(g_view, 10, 90);
    for (const ScaleRay& ray : layout.ticks[0].rays)
        EXPECT_EQ(-1, ray.nAlong);
    // Also guards the loop above, which would pass on an empty class.
    EXPECT_EQ(8u, layout.ticks[0].rays.size());
}

// A margin or layered mode 2 brings a strip, and mode 1 doesn't. A full circle has no ends to
// mark, so it gets no edge lines even with a strip.
TEST(ScaleLayout, EdgeLinesOnlyOnPartialScalesWithAStrip)
{
    struct Row {
        int nShape, nMargin, nMode;
        size_t nLines;
    } rows[] = {
        { 180, 0, 0, 0 }, { 180, 4, 0, 2 }, { 180, 0, 2, 2 }, { 180, 0, 1, 0 },
        { 90, 4, 0, 2 }, { 360, 4, 0, 0 }, { 360, 0, 2, 0 },
    };
    for (const Row& row : rows) {
        SetLayoutState(row.nShape, 0, 110);
        g_view.m_nMargin = row.nMargin;
        g_view.m_nLayeredMode = row.nMode;
        EXPECT_EQ(row.nLines, LayOutScale(g_view, 10, 90).edgeLines.size()) << row.nShape << " " << row.nMargin << " " << row.nMode;
    }
    // SetLayoutState doesn't reset these two, so later layout tests would otherwise see the last
    // row's mode.
    g_view.m_nMargin = 0;
    g_view.m_nLayeredMode = 0;
}

// A tick laid on the line to the right of the centre: erased inside its disc, present outside.
TEST_F(ScaleFrame, TicksShowOnlyOutsideTheirErasingDisc)
{
    struct Row {
        int nKind, nRadius;
        double dOffset;
        int nErasedAt;   // distance where the tick must be gone
        int nShownFrom;  // first distance where it must show, 0 when the class is absent
    } rows[] = {
        { 0, 99, 15, 97, 0 },       // no 5-degree ticks below R 100
        { 0, 100, 15, 94, 96 },     // erased inside 95
        { 0, 199, 15, 186, 188 },   // inside 187
        { 0, 200, 15, 186, 188 },   // R 200 erases them inside 187 ...
        { 0, 200, 11, 193, 195 },   // ... and adds 1-degree ticks erased inside 194
        { 0, 199, 11, 196, 0 },     // no 1-degree ticks below R 200
        { 3, 79, 7 * 3.6, 77, 0 },  // no single percents below R 80
        { 3, 80, 7 * 3.6, 72, 74 }, // erased inside 73
    };
    for (const Row& row : rows) {
        GaugeState state;
        state.nKind = row.nKind;
        state.nRadius = row.nRadius;
        // Brings the tick to direction 0. Offset 15, for example, needs a base of 345 degrees.
        state.dBase = BaseForOffsetOnRight(row.dOffset);
        Rebuild(state);
        const std::string strCase = "kind " + std::to_string(row.nKind) + " R " + std::to_string(row.nRadius)
                                    + " offset " + std::to_string(row.dOffset);
        // The rows leave out the pixel at the disc's own radius, where rounding could go either
        // way: for a disc of 95 they test 94 and 96.
        EXPECT_TRUE(IsKey(row.nErasedAt, 0)) << strCase;
        if (row.nShownFrom == 0) {
            // For an absent class the line must stay empty right out to the rim, which shows that
            // the tick isn't merely shorter than expected.
            for (int d = row.nErasedAt; d <= row.nRadius; d++)
                EXPECT_TRUE(IsKey(d, 0)) << strCase << " at " << d;
        } else {
            for (int d = row.nShownFrom; d <= row.nRadius; d++)
                EXPECT_TRUE(IsScale(d, 0)) << strCase << " at " << d;
        }
    }
}

TEST_F(ScaleFrame, TheSlopeHalfRayReachesFurtherInThanTheOthers)
{
    // R 110, n 90: the slope 0.5 line shows from 102, the slope 0.4 line only from 105.
    struct Row {
        double dSlope;
        int nErasedAt, nShownFrom;
    } rows[] = { { 0.5, 101, 103 }, { 0.4, 104, 106 } };
    for (const Row& row : rows) {
        GaugeState state;
        state.nKind = 4;
        // The angle of a slope is its arc tangent: 0.5 is 26.6 degrees, so a base of 333.4 lays
        // that line on the horizontal.
        state.dBase = 360.0 - std::atan(row.dSlope) * 180.0 / kPi;
        Rebuild(state);
        EXPECT_TRUE(IsKey(row.nErasedAt, 0)) << row.dSlope;
        EXPECT_TRUE(IsScale(row.nShownFrom, 0)) << row.dSlope;
    }
}

TEST_F(ScaleFrame, StepOneEightyLeavesTheRingOfPercentAndGradient)
{
    // Full circle R 70: step 180, number radius 50; the base line crosses the ring at 44.
    for (int nKind : { 0, 3, 4 }) {
        GaugeState state;
        state.nShape = 360;
        state.nKind = nKind;
        state.nRadius = 70;
        Rebuild(state);
        // With degrees the ring is cleared and interrupts the base line at 44. Percent and
        // gradient keep the line there.
        EXPECT_EQ(nKind != 0, IsScale(44, 0)) << "kind " << nKind;
        // Inside the ring the base line shows for all three units, so a gap at 44 comes from the
        // ring and not from a missing line.
        EXPECT_TRUE(IsScale(30, 0)) << "kind " << nKind;
    }
}

TEST_F(ScaleFrame, BarsKeepTheThirtyDegreeSpokesAcrossTheRingAtStepOneEighty)
{
    // Half scale R 60: step 180, number radius 40.
    struct Row {
        int nOffset;
        bool bAcrossRing;
    } rows[] = { { 30, true }, { 60, true }, { 120, true }, { 20, false }, { 50, false } };
    for (const Row& row : rows) {
        GaugeState state;
        state.nRadius = 60;
        state.dBase = BaseForOffsetOnRight(row.nOffset);
        Rebuild(state);
        // Distance 40 is the middle of the number ring. Offsets that are multiples of 30 run
        // through it, while 20 and 50 are interrupted.
        EXPECT_EQ(row.bAcrossRing, IsScale(40, 0)) << row.nOffset;
        // Outside the ring every offset must show, which proves that the scale was turned to a
        // real line.
        EXPECT_TRUE(IsScale(55, 0)) << row.nOffset;
    }
}

TEST_F(ScaleFrame, EdgeLinesExactlyWithAStripOnAPartialScale)
{
    struct Row {
        int nShape, nMargin, nMode;
        bool bEdges;
    } rows[] = {
        { 180, 0, 0, false }, { 180, 4, 0, true }, { 180, 0, 2, true }, { 180, 0, 1, false },
        { 90, 0, 0, false }, { 90, 4, 0, true },
    };
    for (const Row& row : rows) {
        GaugeState state;
        state.nShape = row.nShape;
        state.nMargin = row.nMargin;
        state.nMode = row.nMode;
        Rebuild(state);
        // The nearest 10-degree line is about 10 pixels away at distance 60, so a scale pixel here
        // can come from the edge line alone.
        EXPECT_EQ(row.bEdges, IsScale(60, 0)) << row.nShape << " " << row.nMargin << " " << row.nMode;
        // The second edge is at the far end of the scale: opposite the first on a half scale,
        // straight down on a quarter.
        const int dx = row.nShape == 90 ? 0 : -60;
        const int dy = row.nShape == 90 ? 60 : 0;
        EXPECT_EQ(row.bEdges, IsScale(dx, dy)) << row.nShape << " " << row.nMargin << " " << row.nMode;
    }
}

TEST_F(ScaleFrame, FullCircleHasFourAxisLinesThroughTheCentre)
{
    GaugeState state;
    state.nShape = 360;
    Rebuild(state);
    // The 10-degree lines start at 19, so near the centre nothing but the axis lines can be hit.
    // That is also why the diagonal points below must be empty.
    for (const POINT& pt : { POINT{ 5, 0 }, POINT{ 0, 5 }, POINT{ -5, 0 }, POINT{ 0, -5 }, POINT{ -60, 0 }, POINT{ 0, -60 } })
        EXPECT_TRUE(IsScale(pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_TRUE(IsKey(4, 4));
    EXPECT_TRUE(IsKey(-4, -4));

    // A half scale crosses the centre with its 90-degree line only.
    Rebuild(GaugeState());
    EXPECT_TRUE(IsScale(0, 5));
    EXPECT_TRUE(IsKey(5, 0));
    EXPECT_TRUE(IsKey(-5, 0));
}

TEST_F(ScaleFrame, ReverseMirrorsTheScaleAboutTheBaseLine)
{
    // Each offset lands on the line to the right of the centre both ways round.
    for (bool bReverse : { false, true }) {
        // Covers 5-degree ticks (15 and 35), a 10-degree line (20) and the right angle (90).
        for (int nOffset : { 15, 20, 35, 90 }) {
            GaugeState state;
            state.nRadius = 150;
            state.bReverse = bReverse;
            // Reversed offsets run counter-clockwise from the base, so offset 15 needs a base of
            // 15 instead of 345.
            state.dBase = BaseForOffsetOnRight(nOffset, bReverse);
            Rebuild(state);
            EXPECT_TRUE(IsScale(146, 0)) << nOffset << (bReverse ? " reversed" : "");
        }
    }
    GaugeState state;
    state.bReverse = true;
    Rebuild(state);
    // At base 0 the reversed 90-degree line points straight up, where y is negative.
    EXPECT_TRUE(IsScale(0, -60));
    EXPECT_TRUE(IsScale(0, -5));
    EXPECT_EQ(CLR_INVALID, At(0, 60)) << "the reversed half scale lies above the centre";
}
