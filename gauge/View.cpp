#include "gauge/View.h"

#include <limits>

#include "gauge/Dpi.h"

CTessmarView::CTessmarView()
    : m_crBackground(0xFFFF80), m_crValue(0x000080), m_crScale(0x400000),
      m_crTurnFill(0xFFFFFF), m_crTurnFrame(0xC0C0C0), m_crSizeFill(0xFFFFFF), m_crSizeFrame(0xC0C0C0),
      m_nMeasureKind(0), m_nDecimalDegree(1), m_nDecimalRadian(2), m_nDecimalPercent(0), m_nDecimalGrad(0),
      m_nMargin(0), m_bTurnAutomatic(true), m_nTurnKind(0), m_nShapeKind(180),
      m_bLayeredAvailable(false), m_nLayeredMode(0), m_nLayeredAlpha(255),
      m_hbmFrame(NULL), m_nIconIndex(0), m_hcurTurn(NULL), m_hcurTurnPressed(NULL), m_hcurSize{},
      m_bCursorsOwned(false),
      m_nDragMode(0), m_dDragAnchor(0.0), m_hrgnTurnHandle(NULL), m_hrgnSizeHandle(NULL),
      m_ptOriginClient{ 128, 128 }, m_ptOrigin{ 0, 0 }, m_bTopmost(true), m_dBaseAngle(0.0),
      m_bReverse(false), m_nAway(0), m_nRadius(110), m_nRayLength(110), m_hrgnWindow(NULL),
      m_dMeasured(std::numeric_limits<double>::infinity()), m_ptValueText{ 0, 0 },
      m_hfontNumber(NULL), m_hfontValue(NULL), m_lfValue{},
      m_crKey(m_crBackground), m_crLabel(m_crBackground), m_ptDragOffset{ 0, 0 }, m_bArm(false),
      m_nDpi(kBaseDpi), m_bRadiusHalved(false), m_ptPlate{}
{
}

CTessmarView::~CTessmarView()
{
    HGDIOBJ owned[] = { m_hbmFrame, m_hrgnTurnHandle, m_hrgnSizeHandle, m_hfontNumber, m_hfontValue };
    for (HGDIOBJ h : owned)
        if (h != NULL)
            DeleteObject(h);
    DestroyGaugeCursors(*this);
}

void DestroyGaugeCursors(CTessmarView& v)
{
    const HCURSOR hcurArrow = LoadCursorW(NULL, IDC_ARROW);
    auto destroy = [&v, hcurArrow](HCURSOR& hcur) {
        if (v.m_bCursorsOwned && hcur != NULL && hcur != hcurArrow)
            DestroyCursor(hcur);
        hcur = NULL;
    };
    destroy(v.m_hcurTurn);
    destroy(v.m_hcurTurnPressed);
    for (HCURSOR& hcur : v.m_hcurSize)
        destroy(hcur);
    v.m_bCursorsOwned = false;
}
