// The bitmap layout the program, its tests and its tools read and write pixels in: rows from the
// top, no compression; 32 bits a pixel wherever pixels are read.
#pragma once

#include <windows.h>

inline BITMAPINFO TopDown(int cx, int cy, WORD wBitCount)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = wBitCount;
    bmi.bmiHeader.biCompression = BI_RGB;
    return bmi;
}

inline BITMAPINFO TopDown32(int cx, int cy)
{
    return TopDown(cx, cy, 32);
}
