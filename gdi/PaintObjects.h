// What every paint draws with, kept from one paint to the next: a 32-bit copy of the frame and
// the back buffer, DIB sections each selected in its memory DC for as long as both live, and the
// mark pen and the value font, selected in the back buffer. Each is remade only when what it is
// made from changes; the back buffer keeps the frame between paints, and a paint restores only
// what the last one drew over it. DIB sections rather than compatible bitmaps: under Wine the allocator keeps
// less of them once freed.
#pragma once

#include <windows.h>

#include "gdi/KeptDib.h"

class CPaintObjects {
public:
    CPaintObjects();
    ~CPaintObjects();
    CPaintObjects(const CPaintObjects&) = delete;
    CPaintObjects& operator=(const CPaintObjects&) = delete;

    // The back buffer showing the frame again where the last paint drew (all of it when either
    // is new), the platform gathering from now on what is drawn into it; NULL when either
    // cannot be made.
    HDC BackOverFrame(HBITMAP hbmFrame, SIZE size);
    // The live layer is drawn into the back buffer: the next BackOverFrame restores what it covered.
    void LiveDrawn();
    HPEN MarkPen(COLORREF cr);
    HFONT ValueFont(const LOGFONTW& lf);
    // A rebuild drew the frame again: it is copied again when next asked for.
    void FrameChanged() { m_hbmCopied = NULL; }
    // The frame takes this size: a back buffer of another size goes before the frame is made.
    void FrameSized(SIZE size);
    void Release();

private:
    // The frame converted to 32 bits, converted again after a rebuild or for another bitmap:
    // copying it unconverted makes a paint several times cheaper.
    HDC FrameCopy(HBITMAP hbmFrame, SIZE size);
    HDC BackBuffer(SIZE size);
    // A DC to select the frame into: the frame is a DIB section, which selects in under a
    // microsecond here, where a compatible bitmap takes hundreds.
    HDC FrameDC();
    template <typename T>
    void Replace(T& hOld, T hNew, int nStock);

    HDC m_hdcFrame;
    CKeptDib m_frameCopy;
    HBITMAP m_hbmCopied;
    CKeptDib m_back;
    bool m_bBackHoldsFrame;
    RECT m_rcLive;
    HPEN m_hpenMark;
    COLORREF m_crMark;
    HFONT m_hfontValue;
    LOGFONTW m_lfValue;
};
