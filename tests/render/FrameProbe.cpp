#include "tests/render/FrameProbe.h"

#include "gauge/View.h"
#include "window/Shape.h"

double BaseForOffsetOnRight(double a, bool bReverse)
{
    return bReverse ? a : 360.0 - a;
}

void FrameProbeTest::SetUp()
{
    ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n"));
}

void FrameProbeTest::Rebuild(const GaugeState& state)
{
    SetGaugeState(state);
    RebuildFrame(m_hwnd);
    m_frame = ReadBitmap(g_view.m_hbmFrame);
    m_crScale = g_view.m_crScale;
}

COLORREF FrameProbeTest::At(int dx, int dy) const
{
    const int x = g_view.m_ptOriginClient.x + dx;
    const int y = g_view.m_ptOriginClient.y + dy;
    if (x < 0 || y < 0 || x >= m_frame.cx || y >= m_frame.cy)
        return CLR_INVALID;
    return m_frame.At(x, y);
}

bool FrameProbeTest::IsKey(int dx, int dy) const
{
    return At(dx, dy) == g_view.m_crKey;
}

bool FrameProbeTest::ScaleNear(int dx, int dy, int nReach) const
{
    for (int y = dy - nReach; y <= dy + nReach; y++)
        for (int x = dx - nReach; x <= dx + nReach; x++)
            if (IsScale(x, y))
                return true;
    return false;
}
