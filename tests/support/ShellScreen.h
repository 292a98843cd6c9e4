// What the shell really shows: icon pictures, the tray bar on screen, and input sent to it.
#pragma once

#include <windows.h>

#include "tests/support/Pixels.h"

#include <string>
#include <vector>

// An icon's pixels as 0x00RRGGBB with the opaque ones marked, top row first.
struct IconPicture {
    int cx = 0;
    int cy = 0;
    std::vector<DWORD> colour;
    std::vector<bool> opaque;
    bool Empty() const { return colour.empty(); }
    bool operator==(const IconPicture& other) const;
};

IconPicture ReadIcon(HICON hIcon);
// A picture as the resource generator wrote it for the build ("tray_shown_04.ico"), at one of
// the sizes the file holds.
IconPicture GeneratedIcon(const std::wstring& strName, int nSize = 16);
std::wstring TrayIconFile(bool bHidden, int nIconIndex);

// Where the screen shows the picture at the right end of the tray bar; false when it does not.
bool FindInTray(const IconPicture& pic, POINT* pptCentre = NULL);
// Whether the desktop shows its tray bar, which it does while any icon is registered.
bool TrayBarShown();
// Where the shown tray bar is on the screen; false when it is not shown.
bool TrayBarRect(RECT* prc);

// The screen's pixels in the rectangle, as every window shows them.
PixelImage ReadScreen(const RECT& rc);

// Real mouse and key input through SendInput.
void ClickAt(POINT pt, bool bRight, int nClicks = 1);
void PressKeys(const std::vector<WORD>& vks);
