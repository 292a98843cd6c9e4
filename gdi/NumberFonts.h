// The turned fonts of the scale's numbers, one per angle, each kept selected in a memory DC of
// its own. Wine keeps the glyphs of only about five turned fonts that no DC holds, and a gauge
// writes up to dozens of angles: held like this, a rebuild whose angles repeat (a new size,
// colour or unit) draws from glyphs made before.
#pragma once

#include <windows.h>

#include <vector>

class CNumberFonts {
public:
    CNumberFonts();
    ~CNumberFonts();
    CNumberFonts(const CNumberFonts&) = delete;
    CNumberFonts& operator=(const CNumberFonts&) = delete;

    // lfBase turned to nEscapement (also its orientation); NULL when it cannot be made.
    HFONT At(const LOGFONTW& lfBase, int nEscapement);
    // A rebuild wrote its numbers: the fonts it did not ask for go.
    void KeepOnlyUsed();
    void Release();

private:
    struct Held {
        int nEscapement;
        HFONT hfont;
        HDC hdc;
        HGDIOBJ hfontOld;
        bool bUsed;
    };
    static void Free(Held& held);

    std::vector<Held> m_held;
    LOGFONTW m_lfBase;
};
