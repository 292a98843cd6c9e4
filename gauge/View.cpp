#include "gauge/View.h"

CTessmarView::CTessmarView()
    : m_bLayeredAvailable(false), m_nIconIndex(0), m_hcurTurn(NULL), m_hcurTurnPressed(NULL), m_hcurSize{},
      m_bCursorsOwned(false)
{
    m_crKey = m_crLabel = m_crBackground;
    if (!Running())
        m_nNoSmoothing = kSmoothingUnavailable;
}

CTessmarView::~CTessmarView()
{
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
