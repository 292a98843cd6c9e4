#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "gdi/GdiScoped.h"
#include "render/Frame.h"
#include "tests/render/FrameProbe.h"

namespace {

using FrameFromParts = FrameProbeTest;

} // namespace

TEST(FrameParams, FollowRadiusAndShape)
{
    const int rows[][4] = {
        { 180, 60, 180, 40 }, { 180, 80, 30, 60 }, { 180, 119, 10, 99 }, { 180, 121, 10, 100 },
        { 180, 150, 10, 125 }, { 180, 73, 180, 53 }, { 180, 74, 30, 54 }, { 180, 83, 30, 63 },
        { 180, 84, 10, 64 }, { 360, 120, 10, 100 }, { 90, 91, 180, 71 }, { 90, 92, 30, 72 },
        { 90, 93, 30, 73 }, { 90, 94, 10, 74 },
    };
    for (const auto& row : rows) {
        const FrameParams p = FrameParamsFor(row[0], row[1]);
        EXPECT_EQ(row[2], p.nLabelStep) << row[0] << " R " << row[1];
        EXPECT_EQ(row[3], p.nNumberRadius) << row[0] << " R " << row[1];
    }
}

// What the paint of the default-sized frame at the given parts makes, over black.
static PixelImage PaintedFrame(const GaugeParts& p, SIZE size)
{
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, size.cx, size.cy);
    ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    PatBlt(hdc, 0, 0, size.cx, size.cy, BLACKNESS);
    PaintFrame(hdc, p);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    const PixelImage painted = ReadBitmap(hbm);
    DeleteObject(hbm);
    return painted;
}

// The drawing reads the DPI from the geometry it is given, never the gauge's own: with the
// gauge at another DPI, parts at 144 DPI give the outline, frame and paint of the gauge at 144.
TEST_F(FrameFromParts, TheDrawingTakesItsDpiFromTheGeometryItIsGiven)
{
    const struct {
        GaugeState state;
        bool bArm;
    } rows[] = {
        { { 180, kMeasureDegrees, 110, 0.0, false, 0, 0, kLayeredOpaque, kSmoothingOff }, true },
        { { 90, kMeasureDegrees, 110, 30.0, true, 90, 4, kLayeredOpaque, kSmoothingOn }, false },
        { { 360, kMeasureGradient, 110, 0.0, false, 0, 0, kLayeredOpaque, kSmoothingOn }, true },
        { { 180, kMeasurePercent, 110, 45.0, false, 0, 0, kLayeredKeyed, kSmoothingOff }, false },
    };
    SetGaugeDpi(m_hwnd, 144);
    for (const auto& row : rows) {
        const std::string strCase = std::to_string(row.state.nShape) + "/" + std::to_string(row.state.nKind);
        g_view.m_bArm = row.bArm;
        g_view.m_dMeasured = 20.0;
        Rebuild(row.state);
        const PixelImage frame = m_frame;
        const SIZE size = { frame.cx, frame.cy };
        const PixelImage painted = PaintedFrame(PartsOf(g_view), size);
        CGdiObj<HRGN> rgnOutline(BuildOutline(g_view, g_view));

        CGaugeGeometry geometry = g_view;
        g_view.m_nDpi = kBaseDpi;
        const GaugeParts parts = { g_view, geometry, g_view, g_view.Api() };
        CGdiObj<HRGN> rgnGiven(BuildOutline(g_view, geometry));
        ASSERT_TRUE(rgnOutline != NULL && rgnGiven != NULL) << strCase;
        EXPECT_TRUE(EqualRgn(rgnOutline, rgnGiven)) << strCase;
        // The box the window's rebuild draws in: the outline's, with the centre at the origin.
        RECT rcBox;
        ASSERT_NE(ERROR, GetRgnBox(rgnGiven, &rcBox)) << strCase;
        OffsetRect(&rcBox, geometry.m_ptOriginClient.x, geometry.m_ptOriginClient.y);
        g_view.m_paint.FrameChanged();
        ASSERT_EQ(FrameStatus::Drawn, DrawFrame(parts, rcBox)) << strCase;
        const PixelImage frameGiven = ReadBitmap(g_view.m_hbmFrame);
        EXPECT_TRUE(frame.bits == frameGiven.bits) << "the frame, " << strCase;
        EXPECT_TRUE(painted.bits == PaintedFrame(parts, size).bits) << "the paint, " << strCase;
        g_view.m_nDpi = geometry.m_nDpi;
    }
}
