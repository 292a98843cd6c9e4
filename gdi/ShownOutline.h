// A copy of the outline a window was last given. The window owns the region it is given, and
// asking the window for it is a request to the wineserver (about 150 us here): a rebuild that
// keeps the outline compares against this copy instead.
#pragma once

#include <windows.h>

class CShownOutline {
public:
    CShownOutline();
    ~CShownOutline();
    CShownOutline(const CShownOutline&) = delete;
    CShownOutline& operator=(const CShownOutline&) = delete;

    // True when hwnd was last given a region equal to hrgn.
    bool Shows(HWND hwnd, HRGN hrgn) const;
    // hwnd is given hrgn now; false when no copy could be made (nothing is recorded then).
    bool Record(HWND hwnd, HRGN hrgn);
    // The window is gone, or its region changed otherwise.
    void Forget();

private:
    HWND m_hwnd;
    HRGN m_hrgn;
};
