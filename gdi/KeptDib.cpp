#include "gdi/KeptDib.h"

#include <climits>

#include "gdi/TopDownBitmap.h"

HBITMAP CreateTopDownDib(SIZE size, WORD wBitCount, void** ppvBits)
{
    // GDI sizes a DIB in an int: a larger one is refused here, as a compatible bitmap would be.
    if (size.cx <= 0 || size.cy <= 0 || (long long)size.cx * size.cy * 4 > INT_MAX)
        return NULL;
    const BITMAPINFO bmi = TopDown(size.cx, size.cy, wBitCount);
    void* pvBits = NULL;
    const HBITMAP hbm = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
    if (ppvBits != nullptr)
        *ppvBits = pvBits;
    return hbm;
}

CKeptDib::CKeptDib() : m_hdc(NULL), m_hbm(NULL), m_hbmOld(NULL), m_pBits(nullptr), m_size{ 0, 0 } {}

CKeptDib::~CKeptDib()
{
    Release();
}

HDC CKeptDib::Fit(SIZE size, bool* pbMade)
{
    *pbMade = false;
    if (Fits(size))
        return m_hdc;
    Release();
    m_hdc = CreateCompatibleDC(NULL);
    void* pvBits = nullptr;
    m_hbm = CreateTopDownDib(size, 32, &pvBits);
    if (m_hdc != NULL && m_hbm != NULL)
        m_hbmOld = SelectObject(m_hdc, m_hbm);
    if (m_hbmOld == NULL || m_hbmOld == HGDI_ERROR) {
        m_hbmOld = NULL;
        Release();
        return NULL;
    }
    m_pBits = static_cast<DWORD*>(pvBits);
    m_size = size;
    *pbMade = true;
    return m_hdc;
}

void CKeptDib::Release()
{
    // The bitmap goes only once it is out of its DC.
    if (m_hbmOld != NULL)
        SelectObject(m_hdc, m_hbmOld);
    if (m_hdc != NULL)
        DeleteDC(m_hdc);
    if (m_hbm != NULL)
        DeleteObject(m_hbm);
    m_hdc = NULL;
    m_hbm = NULL;
    m_hbmOld = NULL;
    m_pBits = nullptr;
    m_size = { 0, 0 };
}
