// The gallery's pictures in memory and on disk: 32-bit pixels, top row first, written as
// bitmap files that bmp_to_png.py turns into PNG files.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct GalleryImage {
    int cx = 0;
    int cy = 0;
    std::vector<DWORD> bits;  // 0xAARRGGBB; alpha 0 is what the picture leaves out
};

// A bitmap's pixels as GetDIBits reads them, with alpha 0.
GalleryImage ReadBitmapPixels(HBITMAP hbm, int cx, int cy);
bool SaveBitmap32(const std::wstring& strPath, const GalleryImage& image);
