#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdlib>

#include "gauge/View.h"
#include "render/ScaleSmooth.h"
#include "tests/render/FrameProbe.h"

namespace {

bool UnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class SmoothScale : public FrameProbeTest {
protected:
    void SetUp() override
    {
        FrameProbeTest::SetUp();
        if (g_view.m_nNoSmoothing == 2)
            GTEST_SKIP() << "GDI+ is not available in this run";
    }

    // Plain lines run out to the ray length, past the rim into the frame's corners; smooth
    // segments end at the radius. The 45-degree line of a full circle shows which was drawn.
    bool DrewSmooth() const { return IsKey(85, 85); }
    bool DrewPlain() const { return IsScale(85, 85); }
};

class WithoutGdiplus : public FrameProbeTest {};

} // namespace

TEST_F(SmoothScale, TakenExactlyWhenChosenAndNotColourKeyed)
{
    struct Row {
        int nNoSmoothing, nMode;
        bool bSmooth;
    } rows[] = { { 0, 0, true }, { 0, 1, true }, { 0, 2, false }, { 1, 0, false }, { 1, 2, false } };
    for (const Row& row : rows) {
        GaugeState state;
        state.nShape = 360;
        state.nNoSmoothing = row.nNoSmoothing;
        state.nMode = row.nMode;
        Rebuild(state);
        EXPECT_EQ(row.bSmooth, SmoothScaleChosen(g_view)) << row.nNoSmoothing << " mode " << row.nMode;
        EXPECT_EQ(row.bSmooth, DrewSmooth()) << row.nNoSmoothing << " mode " << row.nMode;
        EXPECT_EQ(!row.bSmooth, DrewPlain()) << row.nNoSmoothing << " mode " << row.nMode;
    }
}

TEST_F(SmoothScale, TicksAreSegmentsFromTheirInnerRadiusToTheRim)
{
    // R 200: 1-degree ticks from 194, 5-degree ticks from 187, spokes from 19, all up to 200
    // (that they stop there shows in the frame's corners, above).
    struct Row {
        int nOffset;
        int nInner;
    } rows[] = { { 11, 194 }, { 15, 187 }, { 40, 19 } };
    for (const Row& row : rows) {
        GaugeState state;
        state.nRadius = 200;
        state.nNoSmoothing = 0;
        state.dBase = BaseForOffsetOnRight(row.nOffset);
        Rebuild(state);
        EXPECT_TRUE(IsKey(row.nInner - 2, 0)) << row.nOffset;
        EXPECT_TRUE(IsScale(row.nInner + 1, 0)) << row.nOffset;
        EXPECT_TRUE(IsScale(199, 0)) << row.nOffset;
    }
}

TEST_F(SmoothScale, NumberRingIsFilledThroughGdiplus)
{
    // Nothing is erased on the smooth path: only the ring fill cuts the spoke between 80 and 101.
    GaugeState state;
    state.nNoSmoothing = 0;
    state.dBase = BaseForOffsetOnRight(20);
    Rebuild(state);
    EXPECT_TRUE(IsScale(70, 0));
    EXPECT_TRUE(IsKey(84, 0));
    EXPECT_TRUE(IsKey(97, 0));
    EXPECT_TRUE(IsScale(105, 0));
}

TEST_F(SmoothScale, RangeArcStartsExactlyOnTheBaseLine)
{
    // Quarter, base line to the right: the smooth arc of radius 19 meets both straight edges;
    // the plain arc, turned back by 0.035 radian, ends short of the 90-degree line.
    for (int nNoSmoothing : { 0, 1 }) {
        GaugeState state;
        state.nShape = 90;
        state.nNoSmoothing = nNoSmoothing;
        Rebuild(state);
        const bool bSmooth = nNoSmoothing == 0;
        EXPECT_EQ(bSmooth, IsScale(19, 0)) << nNoSmoothing;
        EXPECT_EQ(bSmooth, IsScale(0, 19)) << nNoSmoothing;
        EXPECT_TRUE(bSmooth ? IsScale(13, 13) : ScaleNear(13, 13, 1)) << nNoSmoothing;
        EXPECT_TRUE(IsKey(10, 10)) << nNoSmoothing;
    }
}

TEST_F(SmoothScale, EdgesBlendWherePlatformAntiAliases)
{
    if (UnderWine())
        GTEST_SKIP() << "Wine's GDI+ draws lines without anti-aliasing whatever the smoothing mode";
    // Between the centre and the number ring only spokes and axis lines stand.
    auto blended = [this] {
        int n = 0;
        for (int y = -110; y <= 110; y++)
            for (int x = -110; x <= 110; x++) {
                const double r = std::hypot(x, y);
                if (r > 60 && r < 110 && !IsKey(x, y) && !IsScale(x, y))
                    n++;
            }
        return n;
    };
    GaugeState state;
    state.nShape = 360;
    state.nRadius = 150;
    Rebuild(state);
    EXPECT_EQ(0, blended());
    state.nNoSmoothing = 0;
    Rebuild(state);
    EXPECT_GT(blended(), 100);
}

// Run by the ctest entry that switches gdiplus.dll off.
TEST_F(WithoutGdiplus, GaugeDrawsPlainLinesAndKeepsStateTwo)
{
    if (std::getenv("TESSMAR_EXPECT_NO_GDIPLUS") == nullptr)
        GTEST_SKIP() << "runs in the ctest entry test_render_without_gdiplus";
    ASSERT_EQ(NULL, LoadLibraryW(L"gdiplus.dll")) << "gdiplus.dll was not switched off";
    EXPECT_EQ(2, g_view.m_nNoSmoothing);
    EXPECT_EQ(nullptr, g_view.Api().CreateFromHDC);

    // A settings file asking for smoothing changes nothing.
    CloseGauge();
    ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\nANTIALIAS=1\r\nSHAPE_KIND=360\r\n"));
    EXPECT_EQ(2, g_view.m_nNoSmoothing);
    EXPECT_FALSE(SmoothScaleChosen(g_view));
    GaugeState state;
    state.nShape = 360;
    state.nNoSmoothing = 0;
    Rebuild(state);
    EXPECT_EQ(2, g_view.m_nNoSmoothing);
    EXPECT_TRUE(IsScale(85, 85)) << "plain lines run out past the rim";
    EXPECT_TRUE(IsScale(0, 5));
}
