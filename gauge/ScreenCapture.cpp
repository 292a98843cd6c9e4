#include "gauge/ScreenCapture.h"

#include <algorithm>

#include "gdi/TopDownBitmap.h"

CScreenCapture::CScreenCapture()
    : m_hdc(NULL), m_hbm(NULL), m_hbmOld(NULL), m_pBits(nullptr), m_size{ 0, 0 }, m_rc{ 0, 0, 0, 0 },
      m_rcScreen{ 0, 0, 0, 0 }, m_bScreenKnown(false)
{
}

CScreenCapture::~CScreenCapture()
{
    if (m_hdc != NULL) {
        SelectObject(m_hdc, m_hbmOld);
        DeleteDC(m_hdc);
    }
    if (m_hbm != NULL)
        DeleteObject(m_hbm);
}

// A DIB section stays selected between captures: selecting a bitmap in and out is what costs.
bool CScreenCapture::Fit(int cx, int cy)
{
    if (m_hbm != NULL && cx <= m_size.cx && cy <= m_size.cy)
        return true;
    cx = std::max(cx, (int)m_size.cx);
    cy = std::max(cy, (int)m_size.cy);
    if (m_hdc == NULL && (m_hdc = CreateCompatibleDC(NULL)) == NULL)
        return false;
    const BITMAPINFO bmi = TopDown32(cx, cy);
    void* pBits = nullptr;
    HBITMAP hbm = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hbm == NULL)
        return false;
    const HGDIOBJ hbmPrevious = SelectObject(m_hdc, hbm);
    if (m_hbm != NULL)
        DeleteObject(m_hbm);
    else
        m_hbmOld = hbmPrevious;
    m_hbm = hbm;
    m_pBits = static_cast<DWORD*>(pBits);
    m_size = { cx, cy };
    m_mask.assign((size_t)cx * cy, 1);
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
    HDC hdcScreen = GetDC(NULL);
    if (hdcScreen == NULL)
        return false;
    const BOOL bCopied = BitBlt(m_hdc, rcSource.left - rc.left, rcSource.top - rc.top, rcSource.right - rcSource.left,
                                rcSource.bottom - rcSource.top, hdcScreen, rcSource.left, rcSource.top, SRCCOPY);
    ReleaseDC(NULL, hdcScreen);
    GdiFlush();
    if (!bCopied)
        return false;
    for (LONG y = rcSource.top; y < rcSource.bottom; y++) {
        BYTE* pRow = &m_mask[(size_t)(y - rc.top) * m_size.cx];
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
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    if (hrgn == NULL)
        return;
    // A window without a region of its own is its whole rectangle.
    if (GetWindowRgn(hwnd, hrgn) == ERROR)
        SetRectRgn(hrgn, 0, 0, rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top);
    OffsetRgn(hrgn, rcWindow.left - m_rc.left, rcWindow.top - m_rc.top);
    MaskRegion(hrgn);
    DeleteObject(hrgn);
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
    for (DWORD i = 0; i < pData->rdh.nCount; i++) {
        const LONG nLeft = std::max(pRects[i].left, 0L), nRight = std::min(pRects[i].right, cx);
        for (LONG y = std::max(pRects[i].top, 0L); y < std::min(pRects[i].bottom, cy); y++)
            if (nLeft < nRight)
                std::fill(&m_mask[(size_t)y * m_size.cx + nLeft], &m_mask[(size_t)y * m_size.cx + nRight], 1);
    }
}

PixelView CScreenCapture::View() const
{
    return { m_pBits, m_mask.data(), (int)m_size.cx, (int)m_size.cy };
}
