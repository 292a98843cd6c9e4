#include "dialogs/SetteiRules.h"

#include "gauge/Kinds.h"
#include "res/resource.h"

static bool BackgroundTransparent(bool bLayeredAvailable, int nLayeredMode)
{
    return bLayeredAvailable && nLayeredMode == kLayeredKeyed;
}

bool MarginEnabled(int nShapeKind, bool bLayeredAvailable, int nLayeredMode)
{
    return nShapeKind != 360 && !BackgroundTransparent(bLayeredAvailable, nLayeredMode);
}

bool SmoothingEnabled(int nNoSmoothing, bool bLayeredAvailable, int nLayeredMode)
{
    return nNoSmoothing != kSmoothingUnavailable && !BackgroundTransparent(bLayeredAvailable, nLayeredMode);
}

bool AlphaEnabled(bool bLayeredAvailable, int nLayeredMode)
{
    return bLayeredAvailable && nLayeredMode != kLayeredOpaque;
}

bool DecimalsEnabled(int nMeasureKind)
{
    return nMeasureKind != kMeasureDegreesMinutes;
}

int DecimalItemCount(int nMeasureKind)
{
    switch (nMeasureKind) {
    case kMeasureDegreesMinutes:
        return 0;
    case kMeasureRadians:
        return 5;
    default:
        return 3;
    }
}

int DecimalFromIndex(int nMeasureKind, UINT s)
{
    switch (nMeasureKind) {
    case kMeasureRadians:
        return s <= 4 ? (int)s : 2;
    case kMeasurePercent:
    case kMeasureGradient:
        return s <= 4 ? (int)s : 0;
    default:
        return s <= 2 ? (int)s : 1;
    }
}

int MeasureKindFromIndex(LRESULT i)
{
    return i >= 0 && i <= 4 ? (int)i : 0;
}

int ShapeOfButton(int nId)
{
    switch (nId) {
    case IDC_SHAPE_90:
        return 90;
    case IDC_SHAPE_360:
        return 360;
    default:
        return 180;
    }
}

int ShapeButtonOf(int nShapeKind)
{
    switch (nShapeKind) {
    case 90:
        return IDC_SHAPE_90;
    case 360:
        return IDC_SHAPE_360;
    default:
        return IDC_SHAPE_180;
    }
}

int AlphaFromPosition(LRESULT lPos)
{
    const UINT u = (UINT)lPos;
    return u > 255 ? 255 : (int)u;
}

int AlphaPercent(int nAlpha)
{
    return nAlpha * 100 / 255;
}
