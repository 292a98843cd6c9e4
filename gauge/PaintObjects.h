// What every paint draws with, kept from one paint to the next: a copy of the frame and the
// back buffer, each a DIB section selected in its memory DC for as long as both live, and the
// mark pen and the value font, selected in the back buffer. Each is remade only when what it is
// made from changes.
#pragma once

#include <windows.h>

// A top-down 32-bit DIB section selected in a memory DC of its own.
class CKeptDib {
public:
    CKeptDib();
    ~CKeptDib();
    CKeptDib(const CKeptDib&) = delete;
    CKeptDib& operator=(const CKeptDib&) = delete;

    // The DC with a bitmap of this size selected, made again when the size differs; NULL when
    // it cannot be made. bMade tells whether it is new.
    HDC Fit(SIZE size, bool* pbMade);
    HDC Current() const { return m_hdc; }
    void Release();

private:
    HDC m_hdc;
    HBITMAP m_hbm;
    HGDIOBJ m_hbmOld;
    SIZE m_size;
};

class CPaintObjects {
public:
    CPaintObjects();
    ~CPaintObjects();
    CPaintObjects(const CPaintObjects&) = delete;
    CPaintObjects& operator=(const CPaintObjects&) = delete;

    // A copy of the frame bitmap, taken again when the frame changed or is another bitmap.
    // Selecting a compatible bitmap costs hundreds of microseconds here; a kept one nothing.
    HDC FrameCopy(HBITMAP hbmFrame, SIZE size);
    HDC BackBuffer(SIZE size);
    HPEN MarkPen(COLORREF cr);
    HFONT ValueFont(const LOGFONTW& lf);
    // A rebuild drew a new frame, perhaps after a change of the settings or the plate.
    void FrameChanged();
    void Release();

private:
    template <typename T>
    void Replace(T& hOld, T hNew, int nStock);

    CKeptDib m_frameCopy;
    HBITMAP m_hbmCopied;
    CKeptDib m_back;
    HPEN m_hpenMark;
    COLORREF m_crMark;
    HFONT m_hfontValue;
    LOGFONTW m_lfValue;
};
