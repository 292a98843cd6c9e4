#include "gdi/ShownOutline.h"

CShownOutline::CShownOutline() : m_hwnd(NULL), m_hrgn(NULL) {}

CShownOutline::~CShownOutline()
{
    Forget();
}

bool CShownOutline::Shows(HWND hwnd, HRGN hrgn) const
{
    return m_hrgn != NULL && hwnd == m_hwnd && EqualRgn(m_hrgn, hrgn);
}

bool CShownOutline::Record(HWND hwnd, HRGN hrgn)
{
    Forget();
    HRGN hrgnCopy = CreateRectRgn(0, 0, 0, 0);
    if (hrgnCopy == NULL)
        return false;
    if (CombineRgn(hrgnCopy, hrgn, NULL, RGN_COPY) == ERROR) {
        DeleteObject(hrgnCopy);
        return false;
    }
    m_hwnd = hwnd;
    m_hrgn = hrgnCopy;
    return true;
}

void CShownOutline::Forget()
{
    if (m_hrgn != NULL)
        DeleteObject(m_hrgn);
    m_hrgn = NULL;
    m_hwnd = NULL;
}
