// Reading back what GDI really drew.
#pragma once

#include <windows.h>

#include <vector>

// Pixels of a bitmap as 0x00RRGGBB rows, top row first.
struct PixelImage {
    int cx = 0;
    int cy = 0;
    std::vector<DWORD> bits;
    COLORREF At(int x, int y) const;
};

PixelImage ReadBitmap(HBITMAP hbm);

// The gauge's paint as it reaches the window: its back buffer, at the frame's size.
PixelImage PaintedImage();
