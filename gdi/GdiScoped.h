// Scoped GDI ownership: every exit path releases what a drawing step created or selected.
#pragma once

#include <windows.h>

template <typename T>
class CGdiObj {
public:
    explicit CGdiObj(T h = NULL) : m_h(h) {}
    ~CGdiObj() { Reset(NULL); }
    CGdiObj(const CGdiObj&) = delete;
    CGdiObj& operator=(const CGdiObj&) = delete;

    operator T() const { return m_h; }
    T Get() const { return m_h; }
    void Reset(T h)
    {
        if (m_h != NULL)
            DeleteObject(m_h);
        m_h = h;
    }
    // Hands the object to a new owner, such as the window for a region.
    T Detach()
    {
        T h = m_h;
        m_h = NULL;
        return h;
    }

private:
    T m_h;
};

class CMemDC {
public:
    explicit CMemDC(HDC hdcLike) : m_hdc(CreateCompatibleDC(hdcLike)) {}
    ~CMemDC()
    {
        if (m_hdc != NULL)
            DeleteDC(m_hdc);
    }
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;
    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc;
};

class CWindowDC {
public:
    explicit CWindowDC(HWND hwnd) : m_hwnd(hwnd), m_hdc(GetDC(hwnd)) {}
    ~CWindowDC()
    {
        if (m_hdc != NULL)
            ReleaseDC(m_hwnd, m_hdc);
    }
    CWindowDC(const CWindowDC&) = delete;
    CWindowDC& operator=(const CWindowDC&) = delete;
    operator HDC() const { return m_hdc; }

private:
    HWND m_hwnd;
    HDC m_hdc;
};

// Selects an object for the scope and puts the previous one back. An object that is selected
// already stays as it is: a DC kept for many paints keeps its pen and font.
class CSelection {
public:
    CSelection(HDC hdc, HGDIOBJ h)
        : m_hdc(hdc), m_bCurrent(h != NULL && GetCurrentObject(hdc, GetObjectType(h)) == h),
          m_hOld(m_bCurrent ? h : SelectObject(hdc, h))
    {
    }
    ~CSelection()
    {
        if (Ok() && !m_bCurrent)
            SelectObject(m_hdc, m_hOld);
    }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;
    bool Ok() const { return m_hOld != NULL && m_hOld != HGDI_ERROR; }

private:
    HDC m_hdc;
    bool m_bCurrent;
    HGDIOBJ m_hOld;
};
