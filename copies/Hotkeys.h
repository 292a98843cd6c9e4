// The chords (global hotkeys) belong to the copy that owns the mouse hook and move with it.
// That copy gives each chord's command to the shown gauge whose centre is nearest the cursor;
// Hide/Show goes to every copy.
#pragma once

#include <windows.h>

#include <string>

// Holds the chords when this copy owns the hook now, and none otherwise. Called whenever the
// hook may have changed hands here: after the hook's Set and Release.
void FollowHookWithChords(HWND hwnd);
// WM_HOTKEY.
void OnHotKey(HWND hwnd, WPARAM wId);
// The timer that watches the keys of held chords.
void OnChordTimer(HWND hwnd);
// WM_APP_CENTRE_QUERY.
LRESULT PackedCentreOnScreen(HWND hwnd);
// What the user is told, once, of the chords the system refused (WM_APP_CHORDS_REFUSED): the
// chords and the keys of the settings file that set them.
std::wstring ChordsRefusedText(WPARAM uSlots);

constexpr UINT_PTR kChordTimer = 20;
