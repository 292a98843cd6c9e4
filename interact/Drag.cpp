#include "interact/Drag.h"

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "interact/HitTest.h"
#include "window/Shape.h"
#include "window/Styling.h"

static const int kPercentKind = 3;

BaseVector ToBaseFrame(int dx, int dy, double dBaseAngle)
{
    const double b = DegreesToRadians(dBaseAngle);
    const double c = std::cos(b);
    const double s = std::sin(b);
    return { dx * c + dy * s, -dx * s + dy * c };
}

double AngleStepOf(int nMeasureKind, double dOtherwise)
{
    return nMeasureKind == kPercentKind ? 3.6 : dOtherwise;
}

double SnapAngle(double dAngle, int nMeasureKind)
{
    NormalizeAngle(dAngle);
    const double s = AngleStepOf(nMeasureKind, 5.0);
    return std::floor(dAngle / s + 0.5) * s;
}

int ResizeRadius(double dDistance, double dAnchor, int nShapeKind)
{
    const int nRadius = (int)std::floor(dDistance + dAnchor + 0.5);
    const int nMin = MinRadiusOf(nShapeKind);
    return nRadius < nMin ? nMin : nRadius;
}

ResizeSide ResizeSideFor(int nShapeKind, BaseVector v)
{
    if (nShapeKind == 360)
        return { v.w >= 0, 0 };
    return { v.w < 0, nShapeKind == 90 && v.u < 0 ? 90 : 0 };
}

static POINT FromCentre(POINT pt)
{
    return { pt.x - g_view.m_ptOriginClient.x, pt.y - g_view.m_ptOriginClient.y };
}

// In 96-DPI units, as the radius is kept: the physical distance turned back by the scale.
static double CentreDistance(POINT d)
{
    const double h = std::hypot((double)d.x, (double)d.y);
    return std::isfinite(h) ? ToUnits(h, g_view.m_nDpi) : 0.0;
}

void RedrawAroundCentre(HWND hwnd)
{
    AnchorOrigin(hwnd);
    RebuildFrame(hwnd);
    UpdateWindow(hwnd);
    InvalidateRect(hwnd, NULL, FALSE);
}

static void RotateStep(POINT pt, HWND hwnd, BOOL bSnap)
{
    CTessmarView& v = g_view;
    const POINT d = FromCentre(pt);
    v.m_dBaseAngle = (std::atan2((double)d.y, (double)d.x) - v.m_dDragAnchor) * 180.0 / kPi;
    if (bSnap)
        v.m_dBaseAngle = SnapAngle(v.m_dBaseAngle, v.m_nMeasureKind);
    RedrawAroundCentre(hwnd);
}

static void ResizeStep(POINT pt, HWND hwnd)
{
    CTessmarView& v = g_view;
    const POINT d = FromCentre(pt);
    v.m_nRadius = ResizeRadius(CentreDistance(d), v.m_dDragAnchor, v.m_nShapeKind);
    v.m_bRadiusHalved = false;
    UpdateRayLength();
    const ResizeSide side = ResizeSideFor(v.m_nShapeKind, ToBaseFrame(d.x, d.y, v.m_dBaseAngle));
    v.m_bReverse = side.bReverse;
    v.m_nAway = side.nAway;
    SetCursor(v.m_hcurSize[SizeCursorIndex(d.x, d.y)]);
    RedrawAroundCentre(hwnd);
}

static void MoveStep(HWND hwnd)
{
    POINT ptCursor;
    GetCursorPos(&ptCursor);
    SetWindowPos(hwnd, NULL, ptCursor.x - g_view.m_ptDragOffset.x, ptCursor.y - g_view.m_ptDragOffset.y,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

BOOL DragTo(POINT pt, HWND hwnd, BOOL bSnap)
{
    switch (g_view.m_nDragMode) {
    case kDragRotate:
        RotateStep(pt, hwnd, bSnap);
        return TRUE;
    case kDragResize:
        ResizeStep(pt, hwnd);
        return FALSE;
    case kDragMove:
        MoveStep(hwnd);
        return FALSE;
    }
    return FALSE;
}

static void BeginResize(POINT pt, HWND hwnd)
{
    CTessmarView& v = g_view;
    v.m_nDragMode = kDragResize;
    v.m_dDragAnchor = v.m_nRadius - CentreDistance(FromCentre(pt));
    // Not layered while the size changes on every move; EndDrag puts the style back.
    SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    DragTo(pt, hwnd, FALSE);
}

// The grabbed point's angle from the base line, clockwise on the screen, stays under the cursor.
static void BeginRotate(POINT pt, HWND hwnd)
{
    CTessmarView& v = g_view;
    v.m_nDragMode = kDragRotate;
    const POINT d = FromCentre(pt);
    const BaseVector b = ToBaseFrame(d.x, d.y, v.m_dBaseAngle);
    v.m_dDragAnchor = b.u == 0.0 && b.w == 0.0 ? 0.0 : std::atan2(b.w, b.u);
    DragTo(pt, hwnd, FALSE);
}

static void BeginMove(HWND hwnd)
{
    POINT ptCursor;
    RECT rc;
    GetCursorPos(&ptCursor);
    GetWindowRect(hwnd, &rc);
    g_view.m_nDragMode = kDragMove;
    g_view.m_ptDragOffset = { ptCursor.x - rc.left, ptCursor.y - rc.top };
}

void BeginDrag(POINT pt, HWND hwnd, bool bCtrl)
{
    g_view.m_nDragMode = kDragNone;
    switch (PressDragMode(pt, bCtrl)) {
    case kDragResize:
        BeginResize(pt, hwnd);
        return;
    case kDragMove:
        BeginMove(hwnd);
        return;
    }
    if (bCtrl)
        SetCursor(g_view.m_hcurTurnPressed);
    BeginRotate(pt, hwnd);
}

void EndDrag(HWND hwnd)
{
    ApplyLayeredStyle(hwnd);
    g_view.m_nDragMode = kDragNone;
}
