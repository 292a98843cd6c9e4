#include "tests/support/Pixels.h"

COLORREF PixelImage::At(int x, int y) const
{
    const DWORD rgb = bits[(size_t)y * cx + x];
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

PixelImage ReadBitmap(HBITMAP hbm)
{
    PixelImage img;
    BITMAP bm;
    if (hbm == NULL || GetObjectW(hbm, sizeof(bm), &bm) == 0)
        return img;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = bm.bmWidth;
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    img.cx = bm.bmWidth;
    img.cy = bm.bmHeight;
    img.bits.resize((size_t)img.cx * img.cy);
    HDC hdc = GetDC(NULL);
    GetDIBits(hdc, hbm, 0, bm.bmHeight, img.bits.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(NULL, hdc);
    return img;
}
