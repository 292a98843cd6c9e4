// The gauge's keys: Esc closes, arrows move the window, Ctrl+Left/Right turn the base line.
#pragma once

#include <windows.h>

struct KeyAction {
    enum Kind { NotBound, Nothing, Close, Move, Rotate };
    Kind kind;
    int dx;
    int dy;
    int nStep;
};

// Ctrl is looked at before Shift; a bound key with an unused modifier does nothing.
KeyAction KeyActionFor(WPARAM vk, bool bCtrl, bool bShift);
// WM_KEYDOWN; false for keys the gauge does not bind.
bool OnKeyDown(HWND hwnd, WPARAM vk);
