/*
 * Reads a GDI bitmap into 32-bit pixels and writes such pixels to an uncompressed bitmap file,
 * both with the TopDown32 header, so the rows need no reordering.
 */
#include "tools/gallery/Bitmap.h"

#include <fstream>

#include "gdi/GdiScoped.h"
#include "gdi/TopDownBitmap.h"

GalleryImage ReadBitmapPixels(HBITMAP hbm, int cx, int cy)
{
    GalleryImage image;
    image.cx = cx;
    image.cy = cy;
    image.bits.resize((size_t)cx * cy);
    BITMAPINFO bmi = TopDown32(cx, cy);
    CWindowDC hdc(NULL);
    GetDIBits(hdc, hbm, 0, cy, image.bits.data(), &bmi, DIB_RGB_COLORS);
    // GDI gives the fourth byte no defined meaning, so it is cleared to leave alpha 0.
    for (DWORD& px : image.bits)
        px &= 0x00FFFFFF;
    return image;
}

bool SaveBitmap32(const std::wstring& strPath, const GalleryImage& image)
{
    const BITMAPINFOHEADER bih = TopDown32(image.cx, image.cy).bmiHeader;
    const DWORD cbBits = (DWORD)(image.bits.size() * sizeof(DWORD));
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    // The pixels follow both headers directly, at 14 + 40 = 54 bytes.
    bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
    bfh.bfSize = bfh.bfOffBits + cbBits;
    std::ofstream out(strPath.c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&bfh), sizeof(bfh));
    out.write(reinterpret_cast<const char*>(&bih), sizeof(bih));
    out.write(reinterpret_cast<const char*>(image.bits.data()), cbBits);
    return out.good();
}
