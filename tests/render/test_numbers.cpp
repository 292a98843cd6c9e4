/*
 * Checks the numbers along a gauge's scale twice: as computed places, and as pixels in a drawn
 * frame. The plain tests write the global g_view through SetNumberState, then call Places, which
 * turns shape and radius into a label step and number radius and asks ScaleNumberPlaces for
 * values, directions, points and text alignment. The fixture test draws with Rebuild and looks for
 * the same places in the bitmap. Since g_view outlives a test, state has to be set before places
 * are read.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gauge/Angles.h"
#include "gauge/View.h"
#include "render/Frame.h"
#include "render/Numbers.h"
#include "tests/render/FrameProbe.h"

namespace {

// Stands in for half a text height, so expected points don't depend on an installed font. It is
// the 6 in the expected point (-6, 90).
const double kHalfHeight = 6.0;

struct Rule {
    bool bAutomatic = true;
    int nTurnKind = 0;
};

// Writes eight fields of g_view, so a row inherits none of them from the row or test before it.
// Leaving out the last argument puts the automatic direction rule back.
void SetNumberState(int nShape, int nKind, int nRadius, double dBase = 0.0, bool bReverse = false, int nAway = 0,
                    Rule rule = Rule())
{
    CTessmarView& v = g_view;
    v.m_nShapeKind = nShape;
    v.m_nMeasureKind = nKind;
    v.m_nRadius = nRadius;
    v.m_dBaseAngle = dBase;
    v.m_bReverse = bReverse;
    v.m_nAway = nAway;
    v.m_bTurnAutomatic = rule.bAutomatic;
    v.m_nTurnKind = rule.nTurnKind;
}

// Step and radius come from FrameParamsFor, so changing m_nRadius alone can change which numbers
// appear: a quarter steps by 10 at R 94 but by 30 at R 92.
std::vector<NumberPlace> Places()
{
    const FrameParams p = FrameParamsFor(g_view.m_nShapeKind, g_view.m_nRadius);
    return ScaleNumberPlaces(g_view, p.nLabelStep, p.nNumberRadius, kHalfHeight);
}

std::vector<int> Values(const std::vector<NumberPlace>& places)
{
    std::vector<int> values;
    for (const NumberPlace& place : places)
        values.push_back(place.nValue);
    return values;
}

// Both ends are included when the step hits them, and a negative step counts down: Series(170, 10,
// -10) gives 17 values. The step must not be zero, or a range that starts at or above its end
// would never finish.
std::vector<int> Series(int nFrom, int nTo, int nStep)
{
    std::vector<int> v;
    for (int a = nFrom; nStep > 0 ? a <= nTo : a >= nTo; a += nStep)
        v.push_back(a);
    return v;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class NumberFrame : public FrameProbeTest {
protected:
    // Half the extent of a number's text along its radius, or across it, whichever is larger.
    int TextReach(int nValue) const
    {
        // The screen DC is borrowed: the old font goes back in before the release, so g_view's
        // font is not left selected.
        HDC hdc = GetDC(NULL);
        HGDIOBJ hOld = SelectObject(hdc, g_view.m_hfontNumber);
        const std::wstring str = std::to_wstring(nValue);
        SIZE size = {};
        GetTextExtentPoint32W(hdc, str.c_str(), (int)str.size(), &size);
        SelectObject(hdc, hOld);
        ReleaseDC(NULL, hdc);
        // Rounds up, so an odd extent is still covered: 21 gives 11.
        return (std::max(size.cx, size.cy) + 1) / 2;
    }
    // The height comes from the font and not from the digits, so one sample string serves for
    // every number. The half is kept as a fraction because ScaleNumberPlaces takes a double.
    double HalfHeight() const
    {
        HDC hdc = GetDC(NULL);
        HGDIOBJ hOld = SelectObject(hdc, g_view.m_hfontNumber);
        SIZE size = {};
        GetTextExtentPoint32W(hdc, L"188", 3, &size);
        SelectObject(hdc, hOld);
        ReleaseDC(NULL, hdc);
        return size.cy * 0.5;
    }
    // Searches a 5 by 5 square, which allows for handle pixels up to 2 outside their regions. The
    // regions use the same centre-relative coordinates as At.
    bool NearHandle(int dx, int dy) const
    {
        for (int y = dy - 2; y <= dy + 2; y++)
            for (int x = dx - 2; x <= dx + 2; x++)
                if (PtInRegion(g_view.m_hrgnTurnHandle, x, y) || PtInRegion(g_view.m_hrgnSizeHandle, x, y))
                    return true;
        return false;
    }
};

// The middle of a number's text: on its radius, at the number radius.
POINT TextMiddle(const NumberPlace& place, int nNumberRadius)
{
    // Device y grows downward, so direction 90 lies below the centre and angles run clockwise.
    const double phi = DegreesToRadians(place.nDirection);
    return { (LONG)std::lround(nNumberRadius * std::cos(phi)), (LONG)std::lround(nNumberRadius * std::sin(phi)) };
}

} // namespace

// A number appears at multiples of the step strictly between the ends of a partial scale, so a
// half scale omits 0 and 180 and has nothing left at step 180. A full circle has no ends: it keeps
// 0 and doesn't repeat it as 360.
TEST(NumberPlaces, DegreeSeriesFollowShapeAndStep)
{
    struct Row {
        int nShape, nRadius, nAway;
        std::vector<int> values;
    } rows[] = {
        { 90, 94, 0, Series(10, 80, 10) },   // step 10
        { 90, 92, 0, { 30, 60 } },           // step 30
        { 90, 80, 0, {} },                   // step 180
        { 90, 94, 90, Series(100, 170, 10) },
        { 90, 92, 90, { 120, 150 } },
        { 180, 110, 0, Series(10, 170, 10) },
        { 180, 80, 0, Series(30, 150, 30) },
        { 180, 60, 0, {} },
        { 360, 110, 0, Series(0, 350, 10) },
        { 360, 80, 0, Series(0, 330, 30) },
        { 360, 70, 0, { 0, 180 } },
    };
    for (const Row& row : rows) {
        SetNumberState(row.nShape, 0, row.nRadius, 0.0, false, row.nAway);
        EXPECT_EQ(row.values, Values(Places())) << row.nShape << " R " << row.nRadius << " away " << row.nAway;
    }
}

TEST(NumberPlaces, DegreeNumbersFollowTheDirectionRule)
{
    // With turn kind 2 the values climb to 180 and come back: 19 numbers up and 17 down make the
    // 36 places of a full circle at step 10.
    Rule fold;
    fold.bAutomatic = false;
    fold.nTurnKind = 2;
    SetNumberState(360, 0, 110, 0.0, false, 0, fold);
    EXPECT_EQ(Joined(Series(0, 180, 10), Series(170, 10, -10)), Values(Places()));

    // Turn kind stays 0 here, so the place 10 degrees clockwise from the base reads 350.
    Rule counterClockwise;
    counterClockwise.bAutomatic = false;
    SetNumberState(360, 0, 110, 0.0, false, 0, counterClockwise);
    EXPECT_EQ(Joined({ 0 }, Series(350, 10, -10)), Values(Places()));
    // The default arguments restore the automatic rule for whichever test runs next.
    SetNumberState(180, 0, 110);
}

// A full circle is 100 percent, so a half scale ends at 50 and a quarter at 25, and those ends
// carry no number. A step of 180 degrees leaves 0 and 50 on the circle and nothing on partial
// scales.
TEST(NumberPlaces, PercentSeries)
{
    struct Row {
        int nShape, nRadius;
        std::vector<int> values;
    } rows[] = {
        { 180, 110, Series(5, 45, 5) },
        { 360, 110, Series(0, 95, 5) },
        { 90, 110, Series(5, 20, 5) },
        { 180, 60, {} },
        { 90, 80, {} },
        { 360, 70, { 0, 50 } },
    };
    for (const Row& row : rows) {
        SetNumberState(row.nShape, 3, row.nRadius);
        EXPECT_EQ(row.values, Values(Places())) << row.nShape << " R " << row.nRadius;
    }
}

TEST(NumberPlaces, GradientGroupsAndSigns)
{
    const std::vector<int> fiveAndTen = { 5, 10 };
    const std::vector<int> toFive = { 1, 2, 3, 4, 5, 10 };
    // Two groups alternate, so each value occurs twice in a row. With six values from each of the
    // other two groups, the circle has 26 numbers.
    const std::vector<int> signedPairs = { 0, 0, -1, -1, -2, -2, -3, -3, -4, -4, -5, -5, -10, -10 };
    struct Row {
        int nShape, nRadius, nAway;
        std::vector<int> values;
    } rows[] = {
        // Groups A and B count up on the scale's side, C and D (interleaved) down on the other.
        { 360, 200, 0, Joined(Joined(toFive, toFive), signedPairs) },
        { 180, 120, 0, Joined(fiveAndTen, fiveAndTen) },
        { 180, 240, 0, Joined(Series(1, 10, 1), Series(1, 10, 1)) },
        { 90, 160, 0, toFive },
        { 90, 160, 90, toFive },
        { 180, 60, 0, {} },
        { 360, 70, 0, { 0, 0 } },
    };
    for (const Row& row : rows) {
        SetNumberState(row.nShape, 4, row.nRadius, 0.0, false, row.nAway);
        EXPECT_EQ(row.values, Values(Places())) << row.nShape << " R " << row.nRadius << " away " << row.nAway;
    }

    // Beyond the 90-degree line the quarter has group B only, from about 174.3 to 135 degrees.
    SetNumberState(90, 4, 160, 0.0, false, 90);
    const std::vector<NumberPlace> places = Places();
    // Must stop the test on a mismatch, because front and back are undefined on an empty vector.
    // The value 1 stands for slope 0.1, so its direction is 180 - 5.7, rounded to 174; the value
    // 10 is slope 1, at 135.
    ASSERT_EQ(6u, places.size());
    EXPECT_EQ(174, places.front().nDirection);
    EXPECT_EQ(135, places.back().nDirection);
}

TEST(NumberPlaces, NinetyReadsUpwardBothWaysRound)
{
    struct Row {
        double dBase;
        POINT pt;
        UINT uAlign;
    } rows[] = {
        // Below the centre the text's base line runs inward, above it outward.
        { 0.0, { -6, 90 }, TA_TOP | TA_CENTER },
        { 180.0, { 6, -90 }, TA_BOTTOM | TA_CENTER },
    };
    for (const Row& row : rows) {
        SetNumberState(180, 0, 110, row.dBase);
        const std::vector<NumberPlace> places = Places();
        ASSERT_EQ(17u, places.size());
        // The series starts at 10, so index 8 holds (8 + 1) * 10 = 90.
        const NumberPlace& ninety = places[8];
        EXPECT_EQ(90, ninety.nValue);
        // Escapement is in tenths of a degree counter-clockwise, so -2700 is the same as 900, text
        // running upward. Because it stays fixed while the point changes sides, the alignment has
        // to flip: from x = -6 the text hangs by its top, from x = 6 by its bottom, and both times
        // it is centred on the radius.
        EXPECT_EQ(-2700, ninety.nEscapement) << row.dBase;
        EXPECT_EQ(row.uAlign, ninety.uAlign) << row.dBase;
        EXPECT_EQ(row.pt.x, ninety.pt.x) << row.dBase;
        EXPECT_EQ(row.pt.y, ninety.pt.y) << row.dBase;
    }
    // The 10 at the right end reads outward.
    SetNumberState(180, 0, 110);
    // Copied, because the vector returned by Places is gone after this statement.
    const NumberPlace ten = Places().front();
    EXPECT_EQ(10, ten.nDirection);
    EXPECT_EQ(-100, ten.nEscapement);
    EXPECT_EQ((UINT)(TA_BOTTOM | TA_CENTER), ten.uAlign);
}

TEST(NumberPlaces, ReverseMirrorsPointsAndDirectionsButKeepsTheClockwiseShift)
{
    SetNumberState(180, 0, 110);
    const std::vector<NumberPlace> plain = Places();
    SetNumberState(180, 0, 110, 0.0, true);
    const std::vector<NumberPlace> reversed = Places();
    // The loop indexes both lists with one counter, so unequal sizes must end the test.
    ASSERT_EQ(plain.size(), reversed.size());
    for (size_t i = 0; i < plain.size(); i++) {
        EXPECT_EQ(plain[i].nValue, reversed[i].nValue);
        // The reversed points are not a plain reflection. The 90 moves from (-6, 90) to (6, -90),
        // where a mirror image would be (-6, -90), because the shift stays clockwise.
        EXPECT_EQ((360 - plain[i].nDirection) % 360, reversed[i].nDirection);
        for (const NumberPlace* p : { &plain[i], &reversed[i] }) {
            // The point lies h to the clockwise side of the radius point.
            const double phi = DegreesToRadians(p->nDirection);
            // The 90 is the number radius at R 110. One pixel of tolerance absorbs the
            // whole-degree direction and the whole-pixel point.
            EXPECT_NEAR(90 * std::cos(phi) - kHalfHeight * std::sin(phi), p->pt.x, 1.0) << p->nValue;
            EXPECT_NEAR(90 * std::sin(phi) + kHalfHeight * std::cos(phi), p->pt.y, 1.0) << p->nValue;
        }
    }
}

TEST_F(NumberFrame, NumbersStandAtTheirPlacesAndNowhereElseInTheRing)
{
    struct Row {
        int nShape, nKind, nRadius, nAway;
        double dBase;
        bool bRingOnlyNumbers;  // no scale line crosses the ring
    } rows[] = {
        { 180, 0, 110, 0, 0.0, true }, { 360, 0, 80, 0, 0.0, true }, { 180, 3, 110, 0, 0.0, true },
        { 90, 0, 160, 90, 0.0, true }, { 180, 0, 110, 0, 200.0, true }, { 360, 4, 200, 0, 0.0, false },
    };
    for (const Row& row : rows) {
        GaugeState state;
        state.nShape = row.nShape;
        state.nKind = row.nKind;
        state.nRadius = row.nRadius;
        state.nAway = row.nAway;
        state.dBase = row.dBase;
        // Has to come before the places and text sizes, which are read from g_view and its font.
        Rebuild(state);
        const FrameParams p = FrameParamsFor(row.nShape, row.nRadius);
        const int n = p.nNumberRadius;
        const std::vector<NumberPlace> places = ScaleNumberPlaces(g_view, p.nLabelStep, n, HalfHeight());
        // Without this an empty list would pass the loop over the numbers unchecked.
        ASSERT_FALSE(places.empty());
        const std::string strCase = std::to_string(row.nShape) + " kind " + std::to_string(row.nKind) + " base "
                                    + std::to_string(row.dBase);
        struct Text {
            POINT ptMiddle;
            int nReach;
        };
        std::vector<Text> texts;
        for (const NumberPlace& place : places) {
            texts.push_back({ TextMiddle(place, n), TextReach(place.nValue) + 2 });
            EXPECT_TRUE(ScaleNear(texts.back().ptMiddle.x, texts.back().ptMiddle.y, 3))
                << strCase << ": number " << place.nValue;
        }
        if (!row.bRingOnlyNumbers)
            continue;
        auto nearNumber = [&texts](int x, int y) {
            for (const Text& text : texts)
                if (std::hypot(x - text.ptMiddle.x, y - text.ptMiddle.y) <= text.nReach)
                    return true;
            return false;
        };
        int nStray = 0;
        // The square reaches one pixel past the outer limit of the ring. For n = 90 the ring
        // tested runs from radius 82 to 99.
        for (int y = -n - 10; y <= n + 10; y++) {
            for (int x = -n - 10; x <= n + 10; x++) {
                const double r = std::hypot(x, y);
                // CLR_INVALID marks points outside the frame, such as the empty half of a half
                // scale. Handles and the numbers themselves may cover the ring.
                if (r < n - 8 || r > n + 9 || At(x, y) == CLR_INVALID || NearHandle(x, y) || nearNumber(x, y))
                    continue;
                // The colour is tested first, so nStray counts scale pixels alone. Five are
                // reported by position, and the rest still count toward the total below.
                if (IsScale(x, y) && nStray++ < 5)
                    ADD_FAILURE() << strCase << ": scale pixel in the ring at " << x << "," << y;
            }
        }
        EXPECT_EQ(0, nStray) << strCase;
    }
}
