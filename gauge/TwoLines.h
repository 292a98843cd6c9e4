// What measuring between two lines adds to the gauge: the chords the settings file gives, and
// whether the reading is held.
#pragma once

#include "gauge/Chords.h"

struct CTwoLines {
    HotkeyChord m_chords[kChordSlots];
    bool m_bHeld;              // the reading stays as it is while the cursor moves
};

extern CTwoLines g_twoLines;

// Reads or writes the chords' keys, which follow ARM_F: a missing key gives the default, an
// empty one no chord, and text that is no chord the default, written back as such.
void ExchangeChords(bool bLoad, const wchar_t* pszIniPath);
