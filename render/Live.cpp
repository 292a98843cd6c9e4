#include "render/Live.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "gauge/Dpi.h"
#include "gauge/Parts.h"
#include "gauge/Value.h"
#include "gdi/GdiScoped.h"
#include "gdi/GdipObjects.h"

double MarkOffset(double dMeasured, int e, bool bReverse)
{
    double g = bReverse ? -dMeasured - e : dMeasured + e;
    NormalizeAngle(g);
    return g;
}

static bool OnScaleArc(const CGaugeSettings& st, double g, int e)
{
    const bool bReverse = st.m_bReverse;
    switch (st.m_nShapeKind) {
    case 90:
        if (st.m_nAway == 0)
            return bReverse ? g >= 270.0 || g == 0.0 : g <= 90.0;
        if (st.m_nAway == 90)
            return bReverse ? g >= 180.0 && g <= 270.0 : g >= 90.0 && g <= 180.0;
        return false;
    case 180:
        return bReverse ? g >= 180.0 || g == 0.0 : g <= 180.0;
    case 360:
        return e == 0;
    default:
        return false;
    }
}

bool MarkShown(const CGaugeSettings& st, double g, int e)
{
    const bool bSteep = (g > 45.0 && g < 135.0) || (g > 225.0 && g < 315.0);
    return OnScaleArc(st, g, e) && !(st.m_nMeasureKind == kMeasureGradient && bSteep);
}

// The scale makes the same choice between plain and smooth lines.
static bool PlainLines(const CGaugeSettings& st)
{
    return st.m_nNoSmoothing != kSmoothingOn || st.m_nLayeredMode == kLayeredKeyed;
}

// A line along phi from dFrom to the rim, dFrom in 96-DPI units.
static void DrawRadialPlain(HDC hdc, const GaugeParts& p, double dFrom, double phi)
{
    const POINT ptInner = PointAtD(PxD(dFrom), 0.0, false, phi);
    const POINT ptOuter = PointAtD(PxD(p.s.m_nRadius), 0.0, false, phi);
    const HPEN pen = p.d.m_paint.MarkPen(p.s.m_crValue);
    if (pen == NULL)
        return;
    CSelection selPen(hdc, pen);
    if (selPen.Ok() && MoveToEx(hdc, ptInner.x, ptInner.y, NULL))
        LineTo(hdc, ptOuter.x, ptOuter.y);
}

static void DrawMarks(HDC hdc, const GaugeParts& p)
{
    for (int e : { 0, 180 }) {
        const double g = MarkOffset(p.g.m_dMeasured, e, p.s.m_bReverse);
        if (!MarkShown(p.s, g, e))
            continue;
        const double phi = DegreesToRadians(g + p.s.m_dBaseAngle);
        if (PlainLines(p.s))
            DrawRadialPlain(hdc, p, p.s.m_nRadius - 10, phi);
        else
            DrawLineSmooth(hdc, p, p.s.m_crValue, PointAtF(PxD(p.s.m_nRadius - 10), 0.0, phi),
                           PointAtF(PxD(p.s.m_nRadius), 0.0, phi));
    }
}

// From the centre to the cursor's mark, so that it lines up with a line drawn from the vertex;
// the opposite mark gets none.
static void DrawArm(HDC hdc, const GaugeParts& p)
{
    const double g = MarkOffset(p.g.m_dMeasured, 0, p.s.m_bReverse);
    if (!MarkShown(p.s, g, 0))
        return;
    const double phi = DegreesToRadians(g + p.s.m_dBaseAngle);
    if (PlainLines(p.s))
        DrawRadialPlain(hdc, p, 0.0, phi);
    else
        DrawLineSmooth(hdc, p, p.s.m_crValue, PointF{ 0.0, 0.0 }, PointAtF(PxD(p.s.m_nRadius), 0.0, phi));
}

// The value plate of the frame decides where and at which angle the text goes.
static void DrawValueText(HDC hdc, const GaugeParts& p)
{
    wchar_t szText[kcchValueText];
    FormatValue(p.s, p.g.m_dMeasured, szText);
    const HFONT font = p.d.m_paint.ValueFont(p.d.m_lfValue);
    if (font == NULL)
        return;
    const int nOldBkMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF crOldText = SetTextColor(hdc, p.s.m_crValue);
    {
        CSelection selFont(hdc, font);
        if (selFont.Ok()) {
            const UINT uOldAlign = SetTextAlign(hdc, TA_TOP | TA_CENTER);
            TextOutW(hdc, p.g.m_ptValueText.x, p.g.m_ptValueText.y, szText, lstrlenW(szText));
            SetTextAlign(hdc, uOldAlign);
        }
    }
    SetTextColor(hdc, crOldText);
    SetBkMode(hdc, nOldBkMode);
}

void DrawLiveLayer(HDC hdc, const GaugeParts& p)
{
    POINT ptOldOrigin;
    if (!SetViewportOrgEx(hdc, p.g.m_ptOriginClient.x, p.g.m_ptOriginClient.y, &ptOldOrigin))
        return;
    if (std::isfinite(p.g.m_dMeasured)) {
        if (p.s.m_bArm)
            DrawArm(hdc, p);
        DrawMarks(hdc, p);
    }
    DrawValueText(hdc, p);
    SetViewportOrgEx(hdc, ptOldOrigin.x, ptOldOrigin.y, NULL);
}

void DrawLineSmooth(HDC hdc, const GaugeParts& p, COLORREF cr, PointF pt1, PointF pt2)
{
    const GdiplusApi& api = p.api;
    CGdipObj<GpGraphics> graphics(api.DeleteGraphics);
    api.CreateFromHDC(hdc, graphics.Out());
    if (graphics == nullptr)
        return;
    api.SetSmoothingMode(graphics, kSmoothingAntiAlias);
    CGdipObj<GpPen> pen(api.DeletePen);
    api.CreatePen1(OpaqueArgb(cr), 1.0f, kUnitWorld, pen.Out());
    if (pen == nullptr)
        return;
    api.DrawLine(graphics, pen, (float)pt1.x, (float)pt1.y, (float)pt2.x, (float)pt2.y);
    // GDI+ may write the pixels itself, past the DC's gathering of what was drawn.
    RECT rc = { (LONG)std::floor(std::min(pt1.x, pt2.x)) - 2, (LONG)std::floor(std::min(pt1.y, pt2.y)) - 2,
                (LONG)std::ceil(std::max(pt1.x, pt2.x)) + 2, (LONG)std::ceil(std::max(pt1.y, pt2.y)) + 2 };
    SetBoundsRect(hdc, &rc, DCB_ACCUMULATE);
}
