#include "tests/support/GaugeState.h"

#include "gauge/Setup.h"
#include "gauge/View.h"

void SetGaugeState(const GaugeState& state)
{
    CTessmarView& v = g_view;
    v.m_nShapeKind = state.nShape;
    v.m_nMeasureKind = state.nKind;
    v.m_nRadius = state.nRadius;
    v.m_dBaseAngle = state.dBase;
    v.m_bReverse = state.bReverse;
    v.m_nAway = state.nAway;
    v.m_nMargin = state.nMargin;
    v.m_nLayeredMode = state.nMode;
    if (v.m_nNoSmoothing != 2)
        v.m_nNoSmoothing = state.nNoSmoothing;
    v.m_ptOrigin = { 640, 512 };
    UpdateRayLength();
}
