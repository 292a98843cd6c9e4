#include "gauge/TwoLines.h"

CTwoLines g_twoLines = {};

void ExchangeChords(bool bLoad, const wchar_t* pszIniPath)
{
    for (int i = 0; i < kChordSlots; i++) {
        const ChordSlotInfo& slot = ChordSlotOf(i);
        HotkeyChord& chord = g_twoLines.m_chords[i];
        if (!bLoad) {
            WritePrivateProfileStringW(L"Tessmar", slot.pszKey, FormatChord(chord).c_str(), pszIniPath);
            continue;
        }
        // A text that does not fit is no chord: what fits of it might read as one.
        wchar_t szText[256];
        const DWORD cch = GetPrivateProfileStringW(L"Tessmar", slot.pszKey, slot.pszDefault, szText, 256, pszIniPath);
        if (cch >= 255 || !ParseChord(szText, chord))
            ParseChord(slot.pszDefault, chord);
    }
}
