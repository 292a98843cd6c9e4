#include "gdi/PaintObjects.h"

#include <cstring>

CPaintObjects::CPaintObjects()
    : m_hdcFrame(NULL), m_hbmCopied(NULL), m_bBackHoldsFrame(false), m_rcLive{}, m_hpenMark(NULL),
      m_crMark(0), m_hfontValue(NULL), m_lfValue{}
{
}

CPaintObjects::~CPaintObjects()
{
    Release();
}

HDC CPaintObjects::FrameDC()
{
    if (m_hdcFrame == NULL)
        m_hdcFrame = CreateCompatibleDC(NULL);
    return m_hdcFrame;
}

HDC CPaintObjects::FrameCopy(HBITMAP hbmFrame, SIZE size)
{
    bool bMade;
    HDC hdc = m_frameCopy.Fit(size, &bMade);
    HDC hdcFrame = FrameDC();
    if (hdc == NULL || hdcFrame == NULL)
        return NULL;
    if (!bMade && hbmFrame == m_hbmCopied)
        return hdc;
    m_hbmCopied = NULL;
    m_bBackHoldsFrame = false;
    const HGDIOBJ hbmOld = SelectObject(hdcFrame, hbmFrame);
    if (hbmOld == NULL || hbmOld == HGDI_ERROR)
        return NULL;
    BitBlt(hdc, 0, 0, size.cx, size.cy, hdcFrame, 0, 0, SRCCOPY);
    SelectObject(hdcFrame, hbmOld);
    m_hbmCopied = hbmFrame;
    return hdc;
}

HDC CPaintObjects::BackBuffer(SIZE size)
{
    bool bMade;
    HDC hdc = m_back.Fit(size, &bMade);
    // The live layer's pen and font stay selected in it.
    if (bMade) {
        m_bBackHoldsFrame = false;
        if (m_hpenMark != NULL)
            SelectObject(hdc, m_hpenMark);
        if (m_hfontValue != NULL)
            SelectObject(hdc, m_hfontValue);
    }
    return hdc;
}

HDC CPaintObjects::BackOverFrame(HBITMAP hbmFrame, SIZE size)
{
    HDC hdcFrame = FrameCopy(hbmFrame, size);
    HDC hdcBack = BackBuffer(size);
    if (hdcBack == NULL || hdcFrame == NULL)
        return NULL;
    const RECT rc = m_bBackHoldsFrame ? m_rcLive : RECT{ 0, 0, size.cx, size.cy };
    BitBlt(hdcBack, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hdcFrame, rc.left, rc.top, SRCCOPY);
    SetBoundsRect(hdcBack, NULL, DCB_RESET | DCB_ENABLE);
    return hdcBack;
}

void CPaintObjects::LiveDrawn()
{
    HDC hdcBack = m_back.Current();
    RECT rc = {};
    GetBoundsRect(hdcBack, &rc, DCB_RESET);
    SetBoundsRect(hdcBack, NULL, DCB_DISABLE);
    // A pixel more all round for the rounding of what was gathered.
    InflateRect(&rc, 1, 1);
    const RECT rcBack = { 0, 0, m_back.Size().cx, m_back.Size().cy };
    IntersectRect(&m_rcLive, &rc, &rcBack);
    m_bBackHoldsFrame = true;
}

// Puts the new pen or font into the back buffer (a stock one for none) before the old one goes.
template <typename T>
void CPaintObjects::Replace(T& hOld, T hNew, int nStock)
{
    HDC hdc = m_back.Current();
    if (hdc != NULL)
        SelectObject(hdc, hNew != NULL ? (HGDIOBJ)hNew : GetStockObject(nStock));
    if (hOld != NULL)
        DeleteObject(hOld);
    hOld = hNew;
}

HPEN CPaintObjects::MarkPen(COLORREF cr)
{
    if (m_hpenMark == NULL || cr != m_crMark)
        Replace(m_hpenMark, CreatePen(PS_SOLID, 1, cr), BLACK_PEN);
    m_crMark = cr;
    return m_hpenMark;
}

HFONT CPaintObjects::ValueFont(const LOGFONTW& lf)
{
    if (m_hfontValue == NULL || std::memcmp(&lf, &m_lfValue, sizeof(lf)) != 0)
        Replace(m_hfontValue, CreateFontIndirectW(&lf), SYSTEM_FONT);
    m_lfValue = lf;
    return m_hfontValue;
}

void CPaintObjects::FrameSized(SIZE size)
{
    if (!m_back.Fits(size))
        m_back.Release();
    if (!m_frameCopy.Fits(size))
        m_frameCopy.Release();
}

void CPaintObjects::Release()
{
    FrameChanged();
    Replace(m_hpenMark, (HPEN)NULL, BLACK_PEN);
    Replace(m_hfontValue, (HFONT)NULL, SYSTEM_FONT);
    m_back.Release();
    m_frameCopy.Release();
    if (m_hdcFrame != NULL)
        DeleteDC(m_hdcFrame);
    m_hdcFrame = NULL;
}
