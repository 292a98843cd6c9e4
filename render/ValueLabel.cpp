#include "render/ValueLabel.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/Parts.h"
#include "gdi/GdiScoped.h"

namespace {

// The plate's extent (in 96-DPI units) when the probe cannot be measured.
const SIZE kFallbackText = { 42, 14 };

// The text's extent in pixels, in the value font made at the gauge's DPI.
SIZE MeasureProbe(HDC hdc, const GaugeParts& p)
{
    wchar_t sz[64];
    FormatProbeText(p.s, sz);
    const SIZE sizeFallback = { ToPixels(kFallbackText.cx, p.g.m_nDpi), ToPixels(kFallbackText.cy, p.g.m_nDpi) };
    SIZE size = sizeFallback;
    CSelection selFont(hdc, p.d.m_hfontValue);
    if (!selFont.Ok() || !GetTextExtentPoint32W(hdc, sz, (int)wcslen(sz), &size))
        size = sizeFallback;
    return size;
}

// Distance of the text line from the base line: 30 to its middle, closer on small gauges.
double AcrossDistance(const CGaugeSettings& st, int cy, int nDpi)
{
    const int r = st.m_nRadius;
    double d = ToPixelsD(30, nDpi) - cy * 0.5;
    if (r < 80) {
        d = d * (r - 10) / 70;
        if (d < ToPixelsD(10, nDpi))
            d = ToPixelsD(10, nDpi);
    }
    return d;
}

// Along the base line: centred, or into the quarter beside it.
int AlongCentre(const CGaugeSettings& st, int w, int nDpi)
{
    if (st.m_nShapeKind != 90)
        return 0;
    const int nGap = ToPixels(6, nDpi);
    return st.m_nAway == 90 ? -(w + nGap) : w + nGap;
}

HRGN PlateRegion(const PlateLayout& plate)
{
    if (plate.bUpright)
        return CreateRectRgnIndirect(&plate.rcUpright);
    return CreatePolygonRgn(plate.corners.data(), (int)plate.corners.size(), WINDING);
}

// A held reading is framed in the value colour: a shape, seen without telling colours apart.
void FillPlate(HDC hdc, const GaugeParts& p, const PlateLayout& plate)
{
    CGdiObj<HBRUSH> brLabel(CreateSolidBrush(p.d.m_crLabel));
    CGdiObj<HRGN> rgnPlate(PlateRegion(plate));
    if (brLabel == NULL || rgnPlate == NULL)
        return;
    FillRgn(hdc, rgnPlate, brLabel);
    if (!p.g.m_bHeld)
        return;
    CGdiObj<HBRUSH> brFrame(CreateSolidBrush(p.s.m_crValue));
    const int nWidth = ToPixels(2, p.g.m_nDpi);
    if (brFrame != NULL)
        FrameRgn(hdc, rgnPlate, brFrame, nWidth, nWidth);
}

} // namespace

void FormatProbeText(const CGaugeSettings& st, wchar_t (&sz)[64])
{
    switch (st.m_nMeasureKind) {
    case kMeasureDegreesMinutes:
        swprintf(sz, 64, L"888-88");
        break;
    case kMeasureRadians:
        swprintf(sz, 64, L"%.*f", st.m_nDecimalRadian, 8.8888);
        break;
    case kMeasurePercent:
        swprintf(sz, 64, L"%.*f", st.m_nDecimalPercent, 888.88);
        break;
    case kMeasureGradient:
        swprintf(sz, 64, L"%.*f", st.m_nDecimalGrad, 18.88);
        break;
    default:
        swprintf(sz, 64, L"%.*f", st.m_nDecimalDegree, 888.88);
        break;
    }
}

// Laid out in pixels: the text's extent as measured, the drawing rule's lengths scaled.
PlateLayout PlaceValuePlate(const CGaugeSettings& st, SIZE sizeText, int nDpi)
{
    const int cy = sizeText.cy;
    const double d = AcrossDistance(st, cy, nDpi);
    const int w = sizeText.cx / 2;
    const int c = AlongCentre(st, w, nDpi);
    const int nRim = ToPixels(4, nDpi);
    const int nEdge = ToPixels(2, nDpi);
    PlateLayout plate = {};
    if (st.m_nShapeKind == 360) {
        // The full circle's plate ignores the base angle and always stands upright.
        const int m = (int)d;
        plate.bUpright = true;
        plate.rcUpright = { c - w - nRim, m - nEdge, c + w + nRim, m + cy + nEdge };
        plate.ptText = { c, m };
        plate.nEscapement = 0;
        return plate;
    }
    const double phi = DegreesToRadians(st.m_dBaseAngle);
    auto at = [&](int nAlong, double dAcross) { return PointAtD(nAlong, dAcross, st.m_bReverse, phi); };
    plate.corners = { at(c - w - nRim, d - nEdge), at(c - w - nRim, d + cy + nEdge),
                      at(c + w + nRim, d + cy + nEdge), at(c + w + nRim, d - nEdge) };
    int a = (int)std::floor(st.m_dBaseAngle + 0.5);
    NormalizeDegrees(a);
    // On the left half the text runs against the base line, so that it never stands on its head.
    const bool bLeft = (a + 90) % 360 >= 180;
    plate.nEscapement = bLeft ? -10 * a - 1800 : -10 * a;
    // Top-centre text hangs toward the clockwise side of its own base line.
    plate.ptText = at(c, bLeft == st.m_bReverse ? d : d + cy);
    return plate;
}

void DrawValueLabel(HDC hdc, const GaugeParts& p)
{
    const PlateLayout plate = PlaceValuePlate(p.s, MeasureProbe(hdc, p), p.g.m_nDpi);
    FillPlate(hdc, p, plate);
    const RECT& rc = plate.rcUpright;
    const std::array<POINT, 4> corners = plate.bUpright
        ? std::array<POINT, 4>{ { { rc.left, rc.top }, { rc.left, rc.bottom }, { rc.right, rc.bottom }, { rc.right, rc.top } } }
        : plate.corners;
    std::copy(corners.begin(), corners.end(), p.g.m_ptPlate);
    p.g.m_ptValueText = plate.ptText;
    p.d.m_lfValue.lfEscapement = p.d.m_lfValue.lfOrientation = plate.nEscapement;
}
