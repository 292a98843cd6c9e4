#include "interact/Keys.h"

#include <cmath>
#include <cstdlib>

#include "gauge/Angles.h"
#include "gauge/View.h"
#include "interact/Drag.h"
#include "window/Layout.h"
#include "window/Shape.h"

double KeyTurnAngle(double dAngle, int nStep, int nMeasureKind)
{
    const double s = AngleStepOf(nMeasureKind, std::abs(nStep));
    const double c = dAngle / s;
    double b = std::floor(c + 0.5) * s;
    if (b <= dAngle && nStep > 0)
        b = std::floor(c + 1.5) * s;
    else if (b >= dAngle && nStep < 0)
        b = std::floor(c - 0.5) * s;
    NormalizeAngle(b);
    return b;
}

void MoveByKeys(HWND hwnd, int dx, int dy)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    OffsetRect(&rc, dx, dy);
    MoveWindow(hwnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    InvalidateRect(hwnd, NULL, FALSE);
}

void RotateByKeys(HWND hwnd, int nStep)
{
    AnchorOrigin(hwnd);
    g_view.m_dBaseAngle = KeyTurnAngle(g_view.m_dBaseAngle, nStep, g_view.m_nMeasureKind);
    RefreshLayout(hwnd);
}
