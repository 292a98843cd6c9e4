/*
 * Checks the plate behind the gauge's value in three stages: FormatProbeText supplies a sample
 * text for the unit and decimals, PlaceValuePlate turns a text extent into a plate and a text
 * position, and Rebuild draws the plate and stores the text position in g_view. The placement
 * tests pass a fixed extent and need no font, while the fixture tests measure the real one after a
 * Rebuild. State travels through the global g_view, so tests that alter it directly put back
 * values that later tests could meet.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>

#include "gauge/View.h"
#include "render/ValueLabel.h"
#include "tests/render/FrameProbe.h"

namespace {

// The probe extent the placement table assumes: w 21, and d 23 from R 80.
const SIZE kText = { 42, 14 };

void SetPlateState(int nShape, int nRadius, double dBase, bool bReverse = false, int nAway = 0)
{
    CTessmarView& v = g_view;
    v.m_nShapeKind = nShape;
    v.m_nRadius = nRadius;
    v.m_dBaseAngle = dBase;
    v.m_bReverse = bReverse;
    v.m_nAway = nAway;
}

// POINT has neither a comparison nor a stream operator, so points are compared as text, which also
// makes failures readable.
std::string Str(POINT pt)
{
    return "(" + std::to_string(pt.x) + "," + std::to_string(pt.y) + ")";
}

class Plate : public FrameProbeTest {
protected:
    // Measures with the font held in g_view at the time of the call, so it belongs after Rebuild.
    SIZE ProbeExtent() const
    {
        wchar_t sz[64];
        FormatProbeText(g_view, sz);
        HDC hdc = GetDC(NULL);
        HGDIOBJ hOld = SelectObject(hdc, g_view.m_hfontValue);
        SIZE size = {};
        GetTextExtentPoint32W(hdc, sz, (int)wcslen(sz), &size);
        SelectObject(hdc, hOld);
        ReleaseDC(NULL, hdc);
        return size;
    }
    // The run of plate-coloured pixels along a row through (dx, dy).
    int PlateWidthThrough(int dx, int dy) const
    {
        // Walks outward from dx and stops at the first other colour on either side. A plate from
        // -25 up to but not including 25 gives 24 + 25 + 1 = 50.
        int nLeft = dx;
        int nRight = dx;
        while (At(nLeft - 1, dy) == g_view.m_crLabel)
            nLeft--;
        while (At(nRight + 1, dy) == g_view.m_crLabel)
            nRight++;
        // The walks look at neighbours alone, so the starting pixel is checked here. A start off
        // the plate yields 0, even right beside it.
        return At(dx, dy) == g_view.m_crLabel ? nRight - nLeft + 1 : 0;
    }
};

} // namespace

TEST(PlateProbe, WidestTextOfTheUnitAndDecimals)
{
    struct Row {
        int nKind, nDecimals;
        const wchar_t* pszProbe;
    } rows[] = {
        { 0, 1, L"888.9" }, { 0, 0, L"889" }, { 0, 2, L"888.88" }, { 1, 1, L"888-88" },
        { 2, 2, L"8.89" }, { 2, 4, L"8.8888" }, { 3, 0, L"889" }, { 4, 1, L"18.9" }, { 4, 0, L"19" },
    };
    for (const Row& row : rows) {
        CTessmarView& v = g_view;
        v.m_nMeasureKind = row.nKind;
        // The four units have a decimals field each. Setting them together spares the rows from
        // saying which one their unit reads.
        v.m_nDecimalDegree = v.m_nDecimalRadian = v.m_nDecimalPercent = v.m_nDecimalGrad = row.nDecimals;
        wchar_t sz[64];
        FormatProbeText(g_view, sz);
        EXPECT_STREQ(row.pszProbe, sz) << row.nKind << "/" << row.nDecimals;
    }
    // Puts the unit and the degree decimals back, because g_view keeps them after the test.
    g_view.m_nMeasureKind = 0;
    g_view.m_nDecimalDegree = 1;
}

// Along the base line the plate is the text width plus 4 on either side: 21 + 4 = 25. Across it,
// the plate runs from d - 2 to d + cy + 2, which is 21 to 39 for d = 23 and a height of 14.
// Corners go round from the near edge at the start of the base line, so corners 0 and 2 are
// opposite.
TEST(PlatePlacement, LiesAlongTheBaseLineOnTheScalesSideAndReadsUpright)
{
    struct Row {
        int nShape, nRadius;
        double dBase;
        bool bReverse;
        int nAway;
        int nEscapement;
        // The point is the middle of the text's top edge. When the plate lies above or left of the
        // centre, that edge is the far one, hence 23 + 14 = 37.
        POINT ptText;
        POINT corners[4];
    } rows[] = {
        { 180, 110, 0, false, 0, 0, { 0, 23 }, { { -25, 21 }, { -25, 39 }, { 25, 39 }, { 25, 21 } } },
        // Above the centre, still upright.
        { 180, 110, 180, false, 0, -3600, { 0, -37 }, { { 25, -21 }, { 25, -39 }, { -25, -39 }, { -25, -21 } } },
        // Base line down: the plate stands left of the centre, the text runs upward.
        { 180, 110, 90, false, 0, -2700, { -37, 0 }, { { -21, -25 }, { -39, -25 }, { -39, 25 }, { -21, 25 } } },
        // Base line up, scale on the right: the text runs upward too.
        { 180, 110, 270, false, 0, -2700, { 23, 0 }, { { 21, 25 }, { 39, 25 }, { 39, -25 }, { 21, -25 } } },
        // Reversed: above the centre, the text hangs from across distance d + cy.
        { 180, 110, 0, true, 0, 0, { 0, -37 }, { { -25, -21 }, { -25, -39 }, { 25, -39 }, { 25, -21 } } },
        // Quarter: beside the base line inside the quarter, 2 pixels from the centre.
        { 90, 110, 0, false, 0, 0, { 27, 23 }, { { 2, 21 }, { 2, 39 }, { 52, 39 }, { 52, 21 } } },
        { 90, 110, 0, false, 90, 0, { -27, 23 }, { { -52, 21 }, { -52, 39 }, { -2, 39 }, { -2, 21 } } },
        // R 60: d = 23 * 50 / 70.
        { 180, 60, 0, false, 0, 0, { 0, 16 }, { { -25, 14 }, { -25, 32 }, { 25, 32 }, { 25, 14 } } },
        // Never nearer than 10.
        { 180, 20, 0, false, 0, 0, { 0, 10 }, { { -25, 8 }, { -25, 26 }, { 25, 26 }, { 25, 8 } } },
    };
    for (const Row& row : rows) {
        SetPlateState(row.nShape, row.nRadius, row.dBase, row.bReverse, row.nAway);
        // At R 60, d is 23 * 50 / 70 = 16.4, cut to 16, so the plate spans 14 to 32. At R 20 the
        // same rule gives 3.3, and the minimum of 10 applies.
        const PlateLayout plate = PlaceValuePlate(g_view, kText);
        const std::string strCase = std::to_string(row.nShape) + " R " + std::to_string(row.nRadius) + " base "
                                    + std::to_string(row.dBase) + (row.bReverse ? " reversed" : "") + " away "
                                    + std::to_string(row.nAway);
        EXPECT_FALSE(plate.bUpright) << strCase;
        // In tenths of a degree, so -3600 is a full turn and looks the same as 0.
        EXPECT_EQ(row.nEscapement, plate.nEscapement) << strCase;
        EXPECT_EQ(Str(row.ptText), Str(plate.ptText)) << strCase;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(Str(row.corners[i]), Str(plate.corners[i])) << strCase << " corner " << i;
    }
}

TEST(PlatePlacement, FullCircleHasAnUprightPlateBelowTheCentre)
{
    // The base angle must have no effect here: the plate matches that of a half scale at base 0,
    // but is handed over as rcUpright.
    for (double dBase : { 0.0, 45.0, 180.0, 300.0 }) {
        SetPlateState(360, 110, dBase);
        const PlateLayout plate = PlaceValuePlate(g_view, kText);
        EXPECT_TRUE(plate.bUpright);
        EXPECT_EQ(-25, plate.rcUpright.left);
        EXPECT_EQ(21, plate.rcUpright.top);
        EXPECT_EQ(25, plate.rcUpright.right);
        EXPECT_EQ(39, plate.rcUpright.bottom);
        EXPECT_EQ(Str({ 0, 23 }), Str(plate.ptText));
        EXPECT_EQ(0, plate.nEscapement);
    }
    // Leaves g_view with a half scale at base 0.
    SetPlateState(180, 110, 0.0);
}

TEST_F(Plate, SizedByTheProbeText)
{
    // A full circle's plate is an upright rectangle, 2w + 8 wide for text cx wide.
    struct Row {
        int nKind, nDecimals;
    } rows[] = { { 0, 1 }, { 0, 0 }, { 1, 0 } };
    int nPrevious = 0;
    for (const Row& row : rows) {
        // Set on g_view before Rebuild, so the frame is drawn with these decimals.
        g_view.m_nDecimalDegree = row.nDecimals;
        GaugeState state;
        state.nShape = 360;
        state.nKind = row.nKind;
        Rebuild(state);
        const SIZE size = ProbeExtent();
        // The text's top edge is at 30 - cy / 2, and half a height further down is the middle row.
        // A height of 14 gives 23 + 7 = 30.
        const int nMiddle = (int)(30 - size.cy * 0.5) + size.cy / 2;
        // The width is halved as an integer first, so 43 counts as 42 and the plate is 50 wide.
        EXPECT_EQ(2 * (size.cx / 2) + 8, PlateWidthThrough(0, nMiddle)) << row.nKind << "/" << row.nDecimals;
        // Shows that the probe text really changed between rows. Otherwise a plate of constant
        // width would pass too.
        EXPECT_NE(nPrevious, size.cx);
        nPrevious = size.cx;
    }
}

TEST_F(Plate, FrameCarriesThePlateAndTheLiveTextPlacement)
{
    struct Row {
        int nShape;
        double dBase;
        bool bReverse;
        int nAway;
        int nMode;
    } rows[] = {
        { 180, 0, false, 0, 0 }, { 180, 90, false, 0, 0 }, { 180, 180, false, 0, 0 }, { 180, 270, false, 0, 0 },
        { 180, 0, true, 0, 0 }, { 360, 0, false, 0, 0 }, { 90, 0, false, 0, 0 }, { 90, 0, false, 90, 0 },
        { 180, 0, false, 0, 2 },
    };
    for (const Row& row : rows) {
        GaugeState state;
        state.nShape = row.nShape;
        state.dBase = row.dBase;
        state.bReverse = row.bReverse;
        state.nAway = row.nAway;
        state.nMode = row.nMode;
        Rebuild(state);
        // Repeats the placement with the measured extent, since kText need not match the real
        // font.
        const PlateLayout plate = PlaceValuePlate(g_view, ProbeExtent());
        const std::string strCase = std::to_string(row.nShape) + " base " + std::to_string(row.dBase);
        EXPECT_EQ(Str(plate.ptText), Str(g_view.m_ptValueText)) << strCase;
        EXPECT_EQ(plate.nEscapement, g_view.m_lfValue.lfEscapement) << strCase;
        // GDI's compatible graphics mode expects orientation and escapement to be equal, so both
        // must follow the plate.
        EXPECT_EQ(plate.nEscapement, g_view.m_lfValue.lfOrientation) << strCase;
        // The plate's middle: opaque in its own colour, never the key, in every mode.
        POINT ptMiddle;
        // An upright plate is described by its rectangle and a turned one by its corners. The
        // midpoint of a diagonal works at any angle: (-25, 21) and (25, 39) give (0, 30).
        if (plate.bUpright) {
            ptMiddle = { (plate.rcUpright.left + plate.rcUpright.right) / 2, (plate.rcUpright.top + plate.rcUpright.bottom) / 2 };
        } else {
            ptMiddle = { (plate.corners[0].x + plate.corners[2].x) / 2, (plate.corners[0].y + plate.corners[2].y) / 2 };
        }
        EXPECT_EQ(g_view.m_crLabel, At(ptMiddle.x, ptMiddle.y)) << strCase << " at " << Str(ptMiddle);
        // If the two colours were equal, the check above would also pass on pixels that the colour
        // key makes transparent.
        EXPECT_NE(g_view.m_crKey, g_view.m_crLabel);
    }
}
