#include "render/Frame.h"

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gdi/GdiScoped.h"
#include "render/Handles.h"
#include "render/Live.h"
#include "render/Numbers.h"
#include "render/Scale.h"
#include "render/ScaleSmooth.h"
#include "render/ValueLabel.h"

FrameParams FrameParamsFor(int nShapeKind, int nRadius)
{
    FrameParams p;
    if (nShapeKind == 90)
        p.nLabelStep = nRadius >= 94 ? 10 : nRadius >= 92 ? 30 : 180;
    else
        p.nLabelStep = nRadius >= 84 ? 10 : nRadius >= 74 ? 30 : 180;
    p.nNumberRadius = nRadius < 120 ? nRadius - 20 : nRadius * 100 / 120;
    return p;
}

int OutlineMargin(const CGaugeSettings& s)
{
    return s.m_nLayeredMode == kLayeredKeyed ? 4 : s.m_nMargin;
}

std::array<POINT, 4> OutlineCorners(const CGaugeSettings& s, const CGaugeGeometry& g)
{
    const double r = ToPixelsD(s.m_nRadius, g.m_nDpi);
    const double r4 = ToPixelsD(s.m_nRadius + 4, g.m_nDpi);
    const double l = ToPixelsD(g.m_nRayLength, g.m_nDpi);
    const double m = ToPixelsD(OutlineMargin(s), g.m_nDpi);
    const bool bFlip = s.m_bReverse;
    if (s.m_nShapeKind == 90) {
        const int t = s.m_bReverse ? -s.m_nAway : s.m_nAway;
        const double phi = DegreesToRadians(s.m_dBaseAngle + t);
        return { PointAtUp(l, -m, bFlip, phi), PointAtUp(r4, r4, bFlip, phi),
                 PointAtUp(-m, l, bFlip, phi), PointAtUp(-m, -m, bFlip, phi) };
    }
    const double phi = DegreesToRadians(s.m_dBaseAngle);
    return { PointAtUp(l, -m, bFlip, phi), PointAtUp(r, r4, bFlip, phi),
             PointAtUp(-r, r4, bFlip, phi), PointAtUp(-l, -m, bFlip, phi) };
}

HRGN BuildOutline(const CGaugeSettings& s, const CGaugeGeometry& g)
{
    const int r = ToPixels(s.m_nRadius, g.m_nDpi);
    CGdiObj<HRGN> rgnDisc(CreateEllipticRgn(-r, -r, r + 2, r + 2));
    if (rgnDisc == NULL || s.m_nShapeKind == 360)
        return rgnDisc.Detach();

    const std::array<POINT, 4> corners = OutlineCorners(s, g);
    CGdiObj<HRGN> rgnCut(CreatePolygonRgn(corners.data(), (int)corners.size(), WINDING));
    if (rgnCut == NULL)
        return NULL;
    const int nKind = CombineRgn(rgnDisc, rgnDisc, rgnCut, RGN_AND);
    return nKind == ERROR || nKind == NULLREGION ? NULL : rgnDisc.Detach();
}

// The static layers over the key colour, each over the one before, centre-relative.
static void DrawStaticLayers(HDC hdc, const GaugeParts& p)
{
    const FrameParams fp = FrameParamsFor(p.s.m_nShapeKind, p.s.m_nRadius);
    if (SmoothScaleChosen(p.s))
        DrawScaleSmooth(hdc, p, fp.nLabelStep, fp.nNumberRadius);
    else
        DrawScale(hdc, p, fp.nLabelStep, fp.nNumberRadius);
    DrawTurnHandle(hdc, p);
    DrawSizeHandle(hdc, p);
    DrawScaleNumbers(hdc, p, fp.nLabelStep, fp.nNumberRadius);
    DrawValueLabel(hdc, p);
}

static HBITMAP FrameBitmapFor(CDrawingObjects& d, const RECT& rcBox)
{
    BITMAP bm;
    if (d.m_hbmFrame != NULL && GetObjectW(d.m_hbmFrame, sizeof(bm), &bm) != 0 && bm.bmWidth == rcBox.right
        && bm.bmHeight == rcBox.bottom)
        return d.m_hbmFrame;
    d.m_hbmFrame.Reset(CreateTopDownDib({ rcBox.right, rcBox.bottom }, 24));
    return d.m_hbmFrame;
}

FrameStatus DrawFrame(const GaugeParts& p, const RECT& rcBox)
{
    if (FrameBitmapFor(p.d, rcBox) == NULL)
        return FrameStatus::NoBitmap;
    // The frame is a DIB section: a DC of the screen holds it. Taking the window's DC instead
    // would wait, under Wine, for the display server to take the window's last paint.
    CMemDC dcMem(NULL);
    if (dcMem == NULL)
        return FrameStatus::Failed;

    CSelection selFrame(dcMem, p.d.m_hbmFrame);
    if (!selFrame.Ok())
        return FrameStatus::Failed;
    CGdiObj<HBRUSH> brKey(CreateSolidBrush(p.d.m_crKey));
    // A reused bitmap keeps the last frame where the box does not reach: black, as a new one.
    PatBlt(dcMem, 0, 0, rcBox.right, rcBox.top, BLACKNESS);
    PatBlt(dcMem, 0, rcBox.top, rcBox.left, rcBox.bottom - rcBox.top, BLACKNESS);
    FillRect(dcMem, &rcBox, brKey);
    if (!SetViewportOrgEx(dcMem, p.g.m_ptOriginClient.x, p.g.m_ptOriginClient.y, NULL))
        return FrameStatus::Failed;
    DrawStaticLayers(dcMem, p);
    return FrameStatus::Drawn;
}

void PaintFrame(HDC hdc, const GaugeParts& p)
{
    BITMAP bm;
    if (p.d.m_hbmFrame == NULL || GetObjectW(p.d.m_hbmFrame, sizeof(bm), &bm) == 0)
        return;

    // The frame copy and the back buffer stay selected in DCs that live as long as the gauge: no
    // selection per paint, and only what the last paint drew is restored.
    HDC hdcBack = p.d.m_paint.BackOverFrame(p.d.m_hbmFrame, { bm.bmWidth, bm.bmHeight });
    if (hdcBack == NULL)
        return;
    DrawLiveLayer(hdcBack, p);
    p.d.m_paint.LiveDrawn();
    BitBlt(hdc, 0, 0, bm.bmWidth, bm.bmHeight, hdcBack, 0, 0, SRCCOPY);
}
