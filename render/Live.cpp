#include "render/Live.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "gauge/Dpi.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "render/GdiScoped.h"
#include "render/GdipObjects.h"

double MarkOffset(double dMeasured, int e, bool bReverse)
{
    double g = bReverse ? -dMeasured - e : dMeasured + e;
    NormalizeAngle(g);
    return g;
}

static bool OnScaleArc(double g, int e)
{
    const CTessmarView& v = g_view;
    const bool bReverse = v.m_bReverse;
    switch (v.m_nShapeKind) {
    case 90:
        if (v.m_nAway == 0)
            return bReverse ? g >= 270.0 || g == 0.0 : g <= 90.0;
        if (v.m_nAway == 90)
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

bool MarkShown(double g, int e)
{
    const bool bSteep = (g > 45.0 && g < 135.0) || (g > 225.0 && g < 315.0);
    return OnScaleArc(g, e) && !(g_view.m_nMeasureKind == 4 && bSteep);
}

// The scale makes the same choice between plain and smooth lines.
static bool PlainLines()
{
    return g_view.m_nNoSmoothing != 0 || g_view.m_nLayeredMode == 2;
}

// A line along phi from dFrom to the rim, dFrom in 96-DPI units.
static void DrawRadialPlain(HDC hdc, double dFrom, double phi)
{
    const CTessmarView& v = g_view;
    const POINT ptInner = PointAtD(PxD(dFrom), 0.0, false, phi);
    const POINT ptOuter = PointAtD(PxD(v.m_nRadius), 0.0, false, phi);
    const HPEN pen = g_view.m_paint.MarkPen(v.m_crValue);
    if (pen == NULL)
        return;
    CSelection selPen(hdc, pen);
    if (selPen.Ok() && MoveToEx(hdc, ptInner.x, ptInner.y, NULL))
        LineTo(hdc, ptOuter.x, ptOuter.y);
}

static void DrawMarks(HDC hdc)
{
    const CTessmarView& v = g_view;
    for (int e : { 0, 180 }) {
        const double g = MarkOffset(v.m_dMeasured, e, v.m_bReverse);
        if (!MarkShown(g, e))
            continue;
        const double phi = DegreesToRadians(g + v.m_dBaseAngle);
        if (PlainLines())
            DrawRadialPlain(hdc, v.m_nRadius - 10, phi);
        else
            DrawLineSmooth(hdc, v.m_crValue, PointAtF(PxD(v.m_nRadius - 10), 0.0, phi),
                           PointAtF(PxD(v.m_nRadius), 0.0, phi));
    }
}

// Clips the DC to everything but the value plate for as long as it lives, so that a line in
// the value colour never runs through the value's digits.
class CClipOutPlate {
public:
    explicit CClipOutPlate(HDC hdc) : m_hdc(hdc)
    {
        const CTessmarView& v = g_view;
        POINT pt[4];
        for (int i = 0; i < 4; i++)
            pt[i] = { v.m_ptPlate[i].x + v.m_ptOriginClient.x, v.m_ptPlate[i].y + v.m_ptOriginClient.y };
        CGdiObj<HRGN> rgnPlate(CreatePolygonRgn(pt, 4, WINDING));
        CGdiObj<HRGN> rgnClip(CreateRectRgn(0, 0, 0x7FFF, 0x7FFF));
        m_bClipped = rgnPlate != NULL && rgnClip != NULL && CombineRgn(rgnClip, rgnClip, rgnPlate, RGN_DIFF) != ERROR
                     && SelectClipRgn(hdc, rgnClip) != ERROR;
    }
    ~CClipOutPlate()
    {
        if (m_bClipped)
            SelectClipRgn(m_hdc, NULL);
    }
    CClipOutPlate(const CClipOutPlate&) = delete;
    CClipOutPlate& operator=(const CClipOutPlate&) = delete;

private:
    HDC m_hdc;
    bool m_bClipped;
};

// From the centre to the cursor's mark, so that it lines up with a line drawn from the vertex;
// the opposite mark gets none. It leaves out the plate, where it would hide the value's point.
static void DrawArm(HDC hdc)
{
    const CTessmarView& v = g_view;
    const double g = MarkOffset(v.m_dMeasured, 0, v.m_bReverse);
    if (!MarkShown(g, 0))
        return;
    const double phi = DegreesToRadians(g + v.m_dBaseAngle);
    CClipOutPlate clip(hdc);
    if (PlainLines())
        DrawRadialPlain(hdc, 0.0, phi);
    else
        DrawLineSmooth(hdc, v.m_crValue, PointF{ 0.0, 0.0 }, PointAtF(PxD(v.m_nRadius), 0.0, phi));
}

// The value plate of the frame decides where and at which angle the text goes.
static void DrawValueText(HDC hdc)
{
    const CTessmarView& v = g_view;
    wchar_t szText[kcchValueText];
    FormatValue(szText);
    const HFONT font = g_view.m_paint.ValueFont(v.m_lfValue);
    if (font == NULL)
        return;
    const int nOldBkMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF crOldText = SetTextColor(hdc, v.m_crValue);
    {
        CSelection selFont(hdc, font);
        if (selFont.Ok()) {
            const UINT uOldAlign = SetTextAlign(hdc, TA_TOP | TA_CENTER);
            TextOutW(hdc, v.m_ptValueText.x, v.m_ptValueText.y, szText, lstrlenW(szText));
            SetTextAlign(hdc, uOldAlign);
        }
    }
    SetTextColor(hdc, crOldText);
    SetBkMode(hdc, nOldBkMode);
}

void DrawLiveLayer(HDC hdc)
{
    const CTessmarView& v = g_view;
    POINT ptOldOrigin;
    if (!SetViewportOrgEx(hdc, v.m_ptOriginClient.x, v.m_ptOriginClient.y, &ptOldOrigin))
        return;
    if (std::isfinite(v.m_dMeasured)) {
        if (v.m_bArm)
            DrawArm(hdc);
        DrawMarks(hdc);
    }
    DrawValueText(hdc);
    SetViewportOrgEx(hdc, ptOldOrigin.x, ptOldOrigin.y, NULL);
}

void DrawLineSmooth(HDC hdc, COLORREF cr, PointF pt1, PointF pt2)
{
    const GdiplusApi& api = g_view.Api();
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
