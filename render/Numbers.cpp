/*
 * Works out where each number of the scale stands, how it is turned and what it says, then writes
 * the numbers with GDI. ScaleNumberPlaces picks the degree, percent or gradient generator by unit,
 * and each generator passes its offsets and values through PlaceNumber. DrawScaleNumbers measures
 * the font first, because half the text height goes into each reference point, and then writes the
 * list.
 */
#include "render/Numbers.h"

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/Parts.h"
#include "gdi/GdiScoped.h"

namespace {

// Text height taken when the number font cannot be measured.
const int kFallbackTextHeight = 12;

// Rounds half up and wraps. The % operator keeps the sign of its left operand, so negative values
// are mirrored first: -1 gives 359 - 0 = 359, and -360 gives 359 - 359 = 0.
int WholeDirection(double dDegrees)
{
    int f = (int)std::floor(dDegrees + 0.5);
    if (f < 0)
        f = 359 - (-f - 1) % 360;
    else if (f >= 360)
        f %= 360;
    return f;
}

std::vector<NumberPlace> DegreeNumbers(const CGaugeSettings& st, int nLabelStep, int n, double h)
{
    const int s = st.m_nShapeKind;
    std::vector<NumberPlace> places;
    // A partial scale starts one step in and stops short of s, so both its edges stay unnumbered:
    // 180 with a step of 30 gets 30 to 150. The step must be above 0 or the loop never ends.
    for (int k = s == 360 ? 0 : nLabelStep; k < s; k += nLabelStep) {
        const int x = k + st.m_nAway;
        places.push_back(PlaceNumber(st, x, DisplayAngleInt(st, x), n, h));
    }
    return places;
}

std::vector<NumberPlace> PercentNumbers(const CGaugeSettings& st, int nLabelStep, int n, double h)
{
    const int s = st.m_nShapeKind;
    const int nPercent = (int)std::floor(s / 3.6 + 0.5);
    // Integer arithmetic turns a step of 90 into 25 percent and 180 into 50; smaller steps give 5.
    const int q = nLabelStep >= 90 ? nLabelStep * 10 / 36 : 5;
    std::vector<NumberPlace> places;
    for (int i = s == 360 ? 0 : q; i < nPercent; i += q) {
        const double x = 3.6 * i + st.m_nAway;
        places.push_back(PlaceNumber(st, x, (int)std::floor(DisplayAngle(st, x) / 3.6 + 0.5), n, h));
    }
    return places;
}

// Degrees from the base line of the slope p/10.
double SlopeAngle(int p) { return std::atan(p / 10.0) * 180.0 / kPi; }

// The slopes a group shows: p0, p0 + d, ... up to 10; below R 230 the 6 jumps to 10.
std::vector<int> SlopeSeries(const CGaugeSettings& st, int p0, int d)
{
    // With p0 = d = 1 and a radius of 200 this gives 1 to 5 and then 10; the jump also ends the
    // loop, as the next p is 11.
    std::vector<int> series;
    for (int p = p0; p <= 10; p += d) {
        if (p == 6 && st.m_nRadius < 230)
            p = 10;
        series.push_back(p);
    }
    return series;
}

// The sign a gradient group carries, read from the direction rule at offset t.
int GroupSign(const CGaugeSettings& st, int t) { return std::tan(DisplayAngleInt(st, t) * kPi / 180.0) > 0 ? 1 : -1; }

std::vector<NumberPlace> GradientNumbers(const CGaugeSettings& st, int nLabelStep, int n, double h)
{
    const int s = st.m_nShapeKind;
    // 999 lies past 10, so SlopeSeries(st, d, d) comes back empty and a full circle keeps just the
    // zeros at both ends of the base line. From radius 154 the label step has no say.
    const int d = st.m_nRadius >= 154 ? 1 : nLabelStep == 180 ? 999 : 5;
    std::vector<NumberPlace> places;
    if (st.m_nAway == 0)
        for (int p : SlopeSeries(st, d, d))
            places.push_back(PlaceNumber(st, SlopeAngle(p), GroupSign(st, 10) * p, n, h));
    // Offsets here count from the base line itself, without m_nAway added; a nonzero m_nAway drops
    // the first group and selects this one, its mirror image about 90 degrees.
    if (s == 180 || s == 360 || st.m_nAway != 0)
        for (int p : SlopeSeries(st, d, d))
            places.push_back(PlaceNumber(st, 180.0 - SlopeAngle(p), GroupSign(st, 170) * p, n, h));
    if (s == 360) {
        // Starts at 0 so that the two ends of the base line get their number here; the groups
        // above start at d.
        for (int p : SlopeSeries(st, 0, d)) {
            places.push_back(PlaceNumber(st, -SlopeAngle(p), GroupSign(st, 350) * p, n, h));
            places.push_back(PlaceNumber(st, 180.0 + SlopeAngle(p), GroupSign(st, 190) * p, n, h));
        }
    }
    return places;
}

double NumberHalfHeight(HDC hdc, const GaugeParts& p)
{
    SIZE size = { 0, Px(kFallbackTextHeight) };
    CSelection selFont(hdc, p.d.m_hfontNumber);
    if (!selFont.Ok() || !GetTextExtentPoint32W(hdc, L"188", 3, &size))
        size.cy = Px(kFallbackTextHeight);
    return size.cy * 0.5;
}

void DrawNumber(HDC hdc, const GaugeParts& p, const LOGFONTW& lf, const NumberPlace& place)
{
    const HFONT font = p.d.m_numberFonts.At(lf, place.nEscapement);
    if (font == NULL)
        return;
    CSelection selFont(hdc, font);
    const UINT uAlignOld = SetTextAlign(hdc, place.uAlign);
    wchar_t sz[16];
    const int cch = wsprintfW(sz, L"%d", place.nValue);
    TextOutW(hdc, place.pt.x, place.pt.y, sz, cch);
    SetTextAlign(hdc, uAlignOld);
}

} // namespace

NumberPlace PlaceNumber(const CGaugeSettings& st, double x, int nValue, int nNumberRadius, double dHalfHeight)
{
    const double dScreen = (st.m_bReverse ? -x : x) + st.m_dBaseAngle;
    NumberPlace place;
    place.pt = PointAtD(PxD(nNumberRadius), dHalfHeight, false, DegreesToRadians(dScreen));
    place.nDirection = WholeDirection(dScreen);
    // Text on the right half runs outward along its radius, on the left half inward.
    const bool bRightHalf = (place.nDirection + 90) % 360 < 180;
    // Escapement counts counter-clockwise and nDirection clockwise, hence the minus. Direction 180
    // gives -3600, which is upright. The reference point lies on the clockwise side: below the
    // radius on the right half, where the text's bottom sits on it, and above it on the left half,
    // where the top does, so the text centres on its radius either way.
    place.nEscapement = bRightHalf ? -10 * place.nDirection : -10 * place.nDirection - 1800;
    place.uAlign = bRightHalf ? TA_BOTTOM | TA_CENTER : TA_TOP | TA_CENTER;
    place.nValue = nValue;
    return place;
}

std::vector<NumberPlace> ScaleNumberPlaces(const CGaugeSettings& st, int nLabelStep, int nNumberRadius, double dHalfHeight)
{
    switch (st.m_nMeasureKind) {
    case kMeasurePercent:
        return PercentNumbers(st, nLabelStep, nNumberRadius, dHalfHeight);
    case kMeasureGradient:
        return GradientNumbers(st, nLabelStep, nNumberRadius, dHalfHeight);
    default:
        return DegreeNumbers(st, nLabelStep, nNumberRadius, dHalfHeight);
    }
}

void DrawScaleNumbers(HDC hdc, const GaugeParts& p, int nLabelStep, int nNumberRadius)
{
    const double h = NumberHalfHeight(hdc, p);
    LOGFONTW lf = {};
    GetObjectW(p.d.m_hfontNumber, sizeof(lf), &lf);
    const int nBkModeOld = SetBkMode(hdc, TRANSPARENT);
    const COLORREF crTextOld = SetTextColor(hdc, p.s.m_crScale);
    for (const NumberPlace& place : ScaleNumberPlaces(p.s, nLabelStep, nNumberRadius, h))
        DrawNumber(hdc, p, lf, place);
    p.d.m_numberFonts.KeepOnlyUsed();
    SetTextColor(hdc, crTextOld);
    SetBkMode(hdc, nBkModeOld);
}
