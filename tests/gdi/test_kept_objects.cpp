// What the gauge's drawing objects keep from one rebuild or paint to the next, read back from
// the real window's frame and paint and from the process's GDI handle table.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <limits>

#include "gauge/Angles.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "tests/render/FrameProbe.h"
#include "tests/support/GdiCount.h"
#include "tests/support/Pixels.h"
#include "window/Shape.h"

namespace {

const double kNone = std::numeric_limits<double>::infinity();

class KeptObjects : public FrameProbeTest {
protected:
    // The cursor 4000 pixels away in screen direction dDegrees, as the tracking gets it.
    void PlaceFarCursor(double dDegrees)
    {
        const double phi = dDegrees * kPi / 180.0;
        const POINT o = g_view.m_ptOriginClient;
        TrackCursor({ o.x + (LONG)std::lround(4000.0 * std::cos(phi)), o.y + (LONG)std::lround(4000.0 * std::sin(phi)) },
                    m_hwnd);
    }
};

} // namespace

// The back buffer keeps the frame between paints and a paint restores only what the last one
// drew: after any run of readings every pixel is what a paint from a fresh copy of the frame
// gives, with and without the arm, smooth or plain, whatever the value's text.
TEST_F(KeptObjects, APaintAfterOthersLooksAsTheFirstOnAFreshFrame)
{
    const double kReadings[] = { 30.0, 31.0, 150.0, 179.5, kNone, 90.0, 10.0, 270.0, 45.25 };
    for (int nNoSmoothing : { 0, 1 })
        for (bool bArm : { false, true }) {
            g_view.m_bArm = bArm;
            Rebuild({ 360, 0, 110, 20.0, false, 0, 0, 0, nNoSmoothing });
            g_view.m_dMeasured = kNone;
            for (double dScreen : kReadings) {
                if (std::isfinite(dScreen))
                    PlaceFarCursor(dScreen);
                else
                    g_view.m_dMeasured = kNone;
                const PixelImage after = PaintedImage();
                g_view.m_paint.FrameChanged();
                const PixelImage fresh = PaintedImage();
                ASSERT_EQ(fresh.cx, after.cx);
                int nDiffer = 0;
                for (int y = 0; y < fresh.cy; y++)
                    for (int x = 0; x < fresh.cx; x++)
                        nDiffer += after.At(x, y) != fresh.At(x, y);
                EXPECT_EQ(0, nDiffer) << "smoothing off " << nNoSmoothing << ", arm " << bArm << ", cursor at "
                                      << dScreen;
            }
        }
    g_view.m_nNoSmoothing = 1;
    g_view.m_bArm = false;
}

TEST_F(KeptObjects, RebuildsReplaceTheHandleRegionsAndKeepTheObjectCount)
{
    const GaugeState states[] = {
        GaugeState(),
        { 360, 0, 200, 30.0, false, 0, 0, 0, 1 },
        { 90, 4, 160, 0.0, true, 90, 4, 0, 1 },
        { 360, 3, 150, 0.0, false, 0, 0, 0, 0 },
        { 180, 4, 120, 300.0, false, 0, 0, 2, 0 },
    };
    for (const GaugeState& state : states)
        Rebuild(state);
    const int nBefore = LiveGdiObjectCount();
    ASSERT_GT(nBefore, 0);
    for (int i = 0; i < 20; i++) {
        const HRGN hrgnTurn = g_view.m_hrgnTurnHandle;
        const HRGN hrgnSize = g_view.m_hrgnSizeHandle;
        Rebuild(states[i % 5]);
        EXPECT_EQ(0u, GetObjectType(hrgnTurn)) << "the previous rotate handle region is deleted";
        EXPECT_EQ(0u, GetObjectType(hrgnSize)) << "the previous size handle region is deleted";
    }
    EXPECT_EQ(nBefore, LiveGdiObjectCount());
}
