#include "render/LoupePaint.h"

#include <cmath>
#include <cstdlib>

#include "gauge/Angles.h"
#include "gdi/GdiScoped.h"

namespace {

LONG Width(const RECT& rc)
{
    return rc.right - rc.left;
}

LONG Height(const RECT& rc)
{
    return rc.bottom - rc.top;
}

void FillWith(HDC hdc, const RECT& rc, COLORREF cr)
{
    const COLORREF crOld = SetBkColor(hdc, cr);
    ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &rc, NULL, 0, NULL);
    SetBkColor(hdc, crOld);
}

// The part of rc that lies in rcSource, in the capture's coordinates.
RECT InCapture(const RECT& rc, const RECT& rcSource)
{
    RECT rcPart;
    if (!IntersectRect(&rcPart, &rc, &rcSource))
        return RECT{ 0, 0, 0, 0 };
    OffsetRect(&rcPart, -rcSource.left, -rcSource.top);
    return rcPart;
}

void Line(HDC hdc, COLORREF cr, POINT pt1, POINT pt2, POINT ptShift)
{
    CGdiObj<HPEN> pen(CreatePen(PS_SOLID, 1, cr));
    if (pen == NULL)
        return;
    CSelection sel(hdc, pen);
    if (sel.Ok() && MoveToEx(hdc, pt1.x + ptShift.x, pt1.y + ptShift.y, NULL))
        LineTo(hdc, pt2.x + ptShift.x, pt2.y + ptShift.y);
}

// A dark line between two light ones reads on any colour. The light ones are drawn beside it
// one pixel away rather than as one wide pen, which GDI puts half a pixel off the path.
void HaloLine(HDC hdc, COLORREF cr, POINT pt1, POINT pt2)
{
    const bool bFlat = std::labs(pt2.x - pt1.x) >= std::labs(pt2.y - pt1.y);
    const POINT ptBeside = bFlat ? POINT{ 0, 1 } : POINT{ 1, 0 };
    Line(hdc, kLoupeHalo, pt1, pt2, ptBeside);
    Line(hdc, kLoupeHalo, pt1, pt2, { -ptBeside.x, -ptBeside.y });
    Line(hdc, cr, pt1, pt2, { 0, 0 });
}

void DrawDirection(HDC hdc, POINT ptCentre, int nSide, double dDirection, COLORREF crLine)
{
    if (!std::isfinite(dDirection))
        return;
    const double dPhi = DegreesToRadians(dDirection);
    const LONG dx = (LONG)std::lround(std::cos(dPhi) * nSide);
    const LONG dy = (LONG)std::lround(std::sin(dPhi) * nSide);
    HaloLine(hdc, crLine, { ptCentre.x - dx, ptCentre.y - dy }, { ptCentre.x + dx, ptCentre.y + dy });
}

// Four arms toward the cursor's pixel, stopping a cell short of it so that its neighbours show.
void DrawCrosshair(HDC hdc, const RECT& rcCell, POINT ptCentre, int nSide, int nZoom)
{
    const POINT arms[4][2] = {
        { { 0, ptCentre.y }, { rcCell.left - nZoom, ptCentre.y } },
        { { rcCell.right + nZoom, ptCentre.y }, { nSide, ptCentre.y } },
        { { ptCentre.x, 0 }, { ptCentre.x, rcCell.top - nZoom } },
        { { ptCentre.x, rcCell.bottom + nZoom }, { ptCentre.x, nSide } },
    };
    for (const auto& arm : arms)
        HaloLine(hdc, kLoupeCrossCore, arm[0], arm[1]);
}

} // namespace

bool CaptureLoupeSource(HDC hdcCapture, const LoupeView& view, const RECT& rcScreen, const RECT& rcHidden)
{
    const RECT& rcSource = view.rcSource;
    FillWith(hdcCapture, { 0, 0, Width(rcSource), Height(rcSource) }, kLoupeBlank);
    // A read that reaches past the screen's edge comes back all black under Wine.
    RECT rcRead;
    if (!IntersectRect(&rcRead, &rcSource, &rcScreen))
        return false;
    CWindowDC screen(NULL);
    if (screen == NULL)
        return false;
    const RECT rcTo = InCapture(rcRead, rcSource);
    const bool bRead = BitBlt(hdcCapture, rcTo.left, rcTo.top, Width(rcRead), Height(rcRead), screen, rcRead.left,
                              rcRead.top, SRCCOPY) != FALSE;
    // Whatever the loupe's own window covered shows the loupe, not the screen beneath it.
    const RECT rcOwn = InCapture(rcHidden, rcSource);
    if (!IsRectEmpty(&rcOwn))
        FillWith(hdcCapture, rcOwn, kLoupeBlank);
    return bRead;
}

void DrawLoupe(HDC hdc, HDC hdcCapture, const LoupeView& view, int nSide, int nZoom, double dDirection,
               COLORREF crLine)
{
    const LONG w = Width(view.rcSource);
    const LONG h = Height(view.rcSource);
    const int nOldMode = SetStretchBltMode(hdc, COLORONCOLOR);
    StretchBlt(hdc, view.ptDest.x, view.ptDest.y, w * nZoom, h * nZoom, hdcCapture, 0, 0, w, h, SRCCOPY);
    SetStretchBltMode(hdc, nOldMode);

    const RECT& rcCell = view.rcCell;
    const POINT ptCentre = { rcCell.left + nZoom / 2, rcCell.top + nZoom / 2 };
    const int nSaved = SaveDC(hdc);
    ExcludeClipRect(hdc, rcCell.left, rcCell.top, rcCell.right, rcCell.bottom);
    DrawDirection(hdc, ptCentre, nSide, dDirection, crLine);
    DrawCrosshair(hdc, rcCell, ptCentre, nSide, nZoom);
    RestoreDC(hdc, nSaved);
}
