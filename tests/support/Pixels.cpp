#include "tests/support/Pixels.h"

#include "gauge/View.h"
#include "gdi/TopDownBitmap.h"
#include "window/Shape.h"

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
    BITMAPINFO bmi = TopDown32(bm.bmWidth, bm.bmHeight);
    img.cx = bm.bmWidth;
    img.cy = bm.bmHeight;
    img.bits.resize((size_t)img.cx * img.cy);
    HDC hdc = GetDC(NULL);
    GetDIBits(hdc, hbm, 0, bm.bmHeight, img.bits.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(NULL, hdc);
    return img;
}

PixelImage PaintedImage()
{
    BITMAP bm = {};
    GetObjectW(g_view.m_hbmFrame, sizeof(bm), &bm);
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, bm.bmWidth, bm.bmHeight);
    ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    PaintGauge(hdc);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    PixelImage img = ReadBitmap(hbm);
    DeleteObject(hbm);
    return img;
}
