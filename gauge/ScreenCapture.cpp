#include "gauge/ScreenCapture.h"

#include <algorithm>

#include "gdi/GdiScoped.h"

CScreenCapture::CScreenCapture() : m_rc{ 0, 0, 0, 0 }, m_rcScreen{ 0, 0, 0, 0 }, m_bScreenKnown(false) {}

bool CScreenCapture::Fit(int cx, int cy)
{
    const SIZE size = m_dib.Size();
    bool bMade = false;
    if (m_dib.Fit({ std::max(cx, (int)size.cx), std::max(cy, (int)size.cy) }, &bMade) == NULL)
        return false;
    if (bMade)
        m_mask.assign((size_t)m_dib.Size().cx * m_dib.Size().cy, 1);
    return true;
}

bool CScreenCapture::Capture(const RECT& rc, const std::vector<HWND>& ownWindows)
{
    if (!Fit(rc.right - rc.left, rc.bottom - rc.top))
        return false;
    m_rc = rc;
    if (!m_bScreenKnown) {
        const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
        m_rcScreen = { x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN) };
        m_bScreenKnown = true;
    }
    // A copy whose source reaches past the screen's edge comes back black as a whole.
    RECT rcSource;
    std::fill(m_mask.begin(), m_mask.end(), 1);
    if (!IntersectRect(&rcSource, &rc, &m_rcScreen))
        return false;
    BOOL bCopied = FALSE;
    {
        const CWindowDC hdcScreen(NULL);
        bCopied = hdcScreen != NULL
            && BitBlt(m_dib.Current(), rcSource.left - rc.left, rcSource.top - rc.top, rcSource.right - rcSource.left,
                      rcSource.bottom - rcSource.top, hdcScreen, rcSource.left, rcSource.top, SRCCOPY);
    }
    GdiFlush();
    if (!bCopied)
        return false;
    for (LONG y = rcSource.top; y < rcSource.bottom; y++) {
        BYTE* pRow = &m_mask[(size_t)(y - rc.top) * (size_t)m_dib.Size().cx];
        std::fill(pRow + (rcSource.left - rc.left), pRow + (rcSource.right - rc.left), 0);
    }
    for (HWND hwnd : ownWindows)
        MaskWindow(hwnd);
    return true;
}

void CScreenCapture::MaskWindow(HWND hwnd)
{
    RECT rcWindow, rcCommon;
    if (!IsWindowVisible(hwnd) || !GetWindowRect(hwnd, &rcWindow) || !IntersectRect(&rcCommon, &rcWindow, &m_rc))
        return;
    const CGdiObj<HRGN> rgn(CreateRectRgn(0, 0, 0, 0));
    if (rgn == NULL)
        return;
    // A window without a region of its own is its whole rectangle.
    if (GetWindowRgn(hwnd, rgn) == ERROR)
        SetRectRgn(rgn, 0, 0, rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top);
    OffsetRgn(rgn, rcWindow.left - m_rc.left, rcWindow.top - m_rc.top);
    MaskRegion(rgn);
}

void CScreenCapture::MaskRegion(HRGN hrgn)
{
    const DWORD cb = GetRegionData(hrgn, 0, NULL);
    if (cb == 0)
        return;
    std::vector<BYTE> data(cb);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
    if (GetRegionData(hrgn, cb, pData) == 0)
        return;
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    const LONG cx = m_rc.right - m_rc.left, cy = m_rc.bottom - m_rc.top;
    const size_t nStride = (size_t)m_dib.Size().cx;
    for (DWORD i = 0; i < pData->rdh.nCount; i++) {
        const LONG nLeft = std::max(pRects[i].left, 0L), nRight = std::min(pRects[i].right, cx);
        for (LONG y = std::max(pRects[i].top, 0L); y < std::min(pRects[i].bottom, cy); y++)
            if (nLeft < nRight)
                std::fill(&m_mask[y * nStride + nLeft], &m_mask[y * nStride + nRight], 1);
    }
}

PixelView CScreenCapture::View() const
{
    return { m_dib.Bits(), m_mask.data(), (int)m_dib.Size().cx, (int)m_dib.Size().cy };
}
