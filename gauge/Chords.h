// Global hotkeys as text ("Ctrl+Alt+Shift+V") and back, the five commands they give, and the
// rule that a held chord acts once.
#pragma once

#include <windows.h>

#include <string>

// vk 0: no chord.
struct HotkeyChord {
    UINT fsModifiers;   // MOD_CONTROL, MOD_ALT, MOD_SHIFT, MOD_WIN
    UINT vk;
};

// Modifiers first (Ctrl, Alt, Shift, Win, each once, in any order and case), then one key: a
// letter, a digit, F1 to F24 or a named key. At least one modifier, so that no chord takes a
// key people type. Empty text (or only blanks) is no chord; false for text that is not one.
bool ParseChord(const wchar_t* pszText, HotkeyChord& chord);
// The modifiers in the order Ctrl, Alt, Shift, Win; empty for no chord.
std::wstring FormatChord(HotkeyChord chord);

enum ChordSlot { kChordCentre, kChordBase, kChordHold, kChordCopy, kChordShow, kChordSlots };

struct ChordSlotInfo {
    const wchar_t* pszKey;       // the INI key
    const wchar_t* pszDefault;
    WORD wCommand;               // the command it gives; ID_SHOW stands for Hide/Show
};
const ChordSlotInfo& ChordSlotOf(int nSlot);

// A menu item's text with the chord after a tab, in place of any chord it had; none when off.
std::wstring MenuTextWithChord(const std::wstring& strText, HotkeyChord chord);

// A chord held down repeats (Wine ignores MOD_NOREPEAT): it acts on the first press and then
// not again until its key was found up.
class CChordLatch {
public:
    // WM_HOTKEY for the slot: whether it acts now.
    bool Pressed(int nSlot);
    // The key of the slot found up or down: a latch let go when up.
    void Polled(int nSlot, bool bKeyDown);
    bool AnyHeld() const { return m_uHeld != 0; }
    bool Held(int nSlot) const { return (m_uHeld & (1u << nSlot)) != 0; }

private:
    unsigned m_uHeld = 0;
};

// The index of the point nearest pt, the first of equals; -1 for none.
int NearestPoint(const POINT* pts, int nCount, POINT pt);
