#include "gauge/TrayIcons.h"

#include <math.h>

#include "gauge/Angles.h"
#include "gauge/View.h"
#include "res/resource.h"

// Ids 173 and 172 are drawn for indices 4 and 5 in that order.
const TrayIconRecord g_trayIcons[2] = {
    { 0, kTrayIconId,
      { 168, 169, 170, 171, 173, 172, 174, 175, 160, 161, 162, 163, 164, 165, 166, 167,
        208, 209, 210, 211, 212, 213, 214, 215, 200, 201, 202, 203, 204, 205, 206, 207, 240 },
      IDS_TIP_SHOWN },
    { 1, kTrayIconId,
      { 188, 189, 190, 191, 192, 193, 194, 195, 180, 181, 182, 183, 184, 185, 186, 187,
        228, 229, 230, 231, 232, 233, 234, 235, 220, 221, 222, 223, 224, 225, 226, 227, 245 },
      IDS_TIP_HIDDEN },
};

int IconIndexOf(double dBaseAngle, int nShapeKind, int nAway, bool bReverse)
{
    if (nShapeKind == 360)
        return 32;
    // The direction where the scale starts, in sixteenths of a turn rounded half up; counting
    // whole half steps first keeps an exact half step from rounding down.
    const int nStart = bReverse ? 360 - nShapeKind - nAway : nAway;
    const int nHalfSteps = (int)floor((nStart + dBaseAngle) / 11.25);
    const int k = ((nHalfSteps + 1) / 2) % 16;
    return nShapeKind == 90 ? k + 16 : k;
}

bool UpdateIconIndex()
{
    CTessmarView& v = g_view;
    const int nOld = v.m_nIconIndex;
    NormalizeAngle(v.m_dBaseAngle);
    v.m_nIconIndex = IconIndexOf(v.m_dBaseAngle, v.m_nShapeKind, v.m_nAway, v.m_bReverse);
    return v.m_nIconIndex != nOld;
}
