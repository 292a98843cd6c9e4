// The screen's pixels around the cursor, for the line finder: copied from the screen with the
// source clipped to it, and the program's own windows masked, so that it never looks at them.
#pragma once

#include <windows.h>

#include <vector>

#include "gauge/LineFinder.h"
#include "gdi/KeptDib.h"

class CScreenCapture {
public:
    CScreenCapture();
    CScreenCapture(const CScreenCapture&) = delete;
    CScreenCapture& operator=(const CScreenCapture&) = delete;

    // Copies rc (screen coordinates); what lies off the screen or under one of the windows
    // given is masked. False when nothing could be copied.
    bool Capture(const RECT& rc, const std::vector<HWND>& ownWindows);
    // The pixels of the last capture; pixel (0, 0) is the screen's Origin().
    PixelView View() const;
    POINT Origin() const { return { m_rc.left, m_rc.top }; }
    // The screen's size or arrangement changed (WM_DISPLAYCHANGE).
    void ScreenChanged() { m_bScreenKnown = false; }

private:
    bool Fit(int cx, int cy);
    void MaskWindow(HWND hwnd);
    void MaskRegion(HRGN hrgn);

    // Stays selected between captures, and grows only: selecting a bitmap in and out is what costs.
    CKeptDib m_dib;
    RECT m_rc;
    std::vector<BYTE> m_mask;
    // Asking for the virtual screen's rectangle costs a tenth of a millisecond here.
    RECT m_rcScreen;
    bool m_bScreenKnown;
};
