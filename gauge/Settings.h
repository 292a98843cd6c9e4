// Every value the INI file beside the program keeps, under the names the gauge and its settings
// dialog share; read once on window creation, written once on close.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "gauge/Chords.h"
#include "gauge/Kinds.h"

struct CGaugeSettings {
    CGaugeSettings();

    COLORREF m_crCustColors[16];  // the colour chooser's own colours
    bool m_bTopmost;
    COLORREF m_crBackground;
    COLORREF m_crValue;
    COLORREF m_crScale;
    COLORREF m_crTurnFill;
    COLORREF m_crTurnFrame;
    COLORREF m_crSizeFill;
    COLORREF m_crSizeFrame;
    int m_nMeasureKind;           // a MeasureKind
    int m_nDecimalDegree;
    int m_nDecimalRadian;
    int m_nDecimalPercent;
    int m_nDecimalGrad;
    POINT m_ptOrigin;             // the centre on the screen
    double m_dBaseAngle;
    int m_nRadius;                // in 96-DPI units
    bool m_bReverse;
    int m_nMargin;                // 0 or 4 pixels along the straight edges
    bool m_bTurnAutomatic;
    int m_nTurnKind;              // 0 counter-clockwise, 1 clockwise, 2 fold back at 180
    int m_nShapeKind;             // 90, 180 or 360
    int m_nAway;                  // quarter offset, 0 or 90
    int m_nLayeredMode;           // a LayeredMode
    int m_nLayeredAlpha;
    int m_nNoSmoothing;           // a Smoothing
    bool m_bArm;                  // a line from the centre to the rim toward the cursor
    HotkeyChord m_chords[kChordSlots];  // the global hotkeys, by ChordSlot
    bool m_bSnap;                 // the reading snaps to lines on the screen
    bool m_bLoupe;                // the loupe beside the cursor
    int m_nLoupeZoom;             // the loupe's pixels to a screen pixel, 2..16
};

// How a key's text becomes its member.
enum class KeyKind { Colour, Flag, Int, Coordinate, Angle, Smoothing, Chord };

// One key of the file: the member it fills, its default and the rule that turns a raw 32-bit
// value into a valid one (NULL keeps it as it is). Rules see the keys read before theirs.
struct SettingKey {
    const wchar_t* pszKey;
    KeyKind kind;
    size_t nOffset;
    int nDefault;                 // for a chord, the ChordSlot whose default it takes
    int (*pfnRule)(UINT uRaw, const CGaugeSettings& s);
    bool bDialog;                 // the settings dialog edits it
};

// The keys in the file's order; keys added later follow the first 42, so that older files
// read as before.
const std::vector<SettingKey>& SettingKeys();

void LoadSettings(CGaugeSettings& s, const wchar_t* pszPath);
void SaveSettings(CGaugeSettings& s, const wchar_t* pszPath);

// The values the settings dialog edits go from one copy to the other; the rest stay.
void CopyDialogSettings(const CGaugeSettings& from, CGaugeSettings& to);

// The gauge's settings and the file beside the program.
void LoadSaveSettings(bool bLoad);

// Where a first start puts the centre on a primary screen of this size at this DPI: 128 units
// from its top-left corner, or less where the default gauge's window would reach past the screen.
POINT DefaultOriginFor(int nDpi, SIZE sizeScreen);
