// The one bitmap layout the program, its tests and its tools read and write pixels in: 32 bits
// a pixel, rows from the top, no compression.
#pragma once

#include <windows.h>

inline BITMAPINFO TopDown32(int cx, int cy)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    return bmi;
}
