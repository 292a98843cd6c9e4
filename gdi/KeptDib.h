// Top-down DIB sections: made alone, or kept selected in a memory DC of their own, which is
// what makes them cheap to draw into again and again.
#pragma once

#include <windows.h>

// A top-down DIB section; NULL for a size GDI cannot hold. Wine's GDI+ draws into a DC holding
// one of 32 bits itself, with other pixels, where it leaves 24-bit DIBs to GDI: the frame, drawn
// partly through GDI+, takes 24 bits and so looks as it does in a compatible bitmap.
HBITMAP CreateTopDownDib(SIZE size, WORD wBitCount, void** ppvBits = nullptr);

// A top-down 32-bit DIB section selected in a memory DC of its own.
class CKeptDib {
public:
    CKeptDib();
    ~CKeptDib();
    CKeptDib(const CKeptDib&) = delete;
    CKeptDib& operator=(const CKeptDib&) = delete;

    // The DC with a bitmap of this size selected, made again when the size differs; NULL when
    // it cannot be made. *pbMade tells whether it is new.
    HDC Fit(SIZE size, bool* pbMade);
    HDC Current() const { return m_hdc; }
    SIZE Size() const { return m_size; }
    // The pixels, rows from the top; GDI's drawing shows in them after GdiFlush.
    DWORD* Bits() const { return m_pBits; }
    bool Fits(SIZE size) const { return m_hdc != NULL && size.cx == m_size.cx && size.cy == m_size.cy; }
    void Release();

private:
    HDC m_hdc;
    HBITMAP m_hbm;
    HGDIOBJ m_hbmOld;
    DWORD* m_pBits;
    SIZE m_size;
};
