// Draws the gallery's desktop, a dark drafting sheet with a grid and the triangle, into a
// bitmap file and names it as the wallpaper in the registry. Wine's desktop shows it from its
// next start: set at run time, the new wallpaper is painted over the windows already shown.
// Usage: tessmar_wallpaper BITMAP_FILE
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "gdi/GdiScoped.h"
#include "tools/gallery/Scene.h"

static void DrawSheet(HDC hdc, int cx, int cy)
{
    for (int y = 0; y < cy; y++) {
        const RECT rcRow = { 0, y, cx, y + 1 };
        CGdiObj<HBRUSH> hbr(CreateSolidBrush(RGB(30 - 12 * y / cy, 56 - 22 * y / cy, 96 - 34 * y / cy)));
        FillRect(hdc, &rcRow, hbr);
    }
    CGdiObj<HPEN> hpenGrid(CreatePen(PS_SOLID, 1, RGB(44, 74, 118)));
    CSelection sel(hdc, hpenGrid);
    for (int x = 0; x < cx; x += 40) {
        MoveToEx(hdc, x, 0, NULL);
        LineTo(hdc, x, cy);
    }
    for (int y = 0; y < cy; y += 40) {
        MoveToEx(hdc, 0, y, NULL);
        LineTo(hdc, cx, y);
    }
}

static void DrawTriangle(HDC hdc)
{
    CGdiObj<HPEN> hpen(CreatePen(PS_SOLID, 3, RGB(255, 214, 90)));
    CSelection selPen(hdc, hpen);
    CSelection selBrush(hdc, GetStockObject(NULL_BRUSH));
    const POINT pts[] = { scene::ptA, scene::ptB, scene::ptC };
    Polygon(hdc, pts, 3);
}

// Wine's desktop shows a 24-bit bottom-up bitmap file; one of 32 bits stays black.
static bool SaveBitmap24(const std::wstring& strPath, HBITMAP hbm, int cx, int cy)
{
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(bih);
    bih.biWidth = cx;
    bih.biHeight = cy;
    bih.biPlanes = 1;
    bih.biBitCount = 24;
    bih.biCompression = BI_RGB;
    const DWORD cbRow = ((DWORD)cx * 3 + 3) & ~3u;
    std::vector<BYTE> bits((size_t)cbRow * cy);
    CWindowDC hdc(NULL);
    if (GetDIBits(hdc, hbm, 0, cy, bits.data(), reinterpret_cast<BITMAPINFO*>(&bih), DIB_RGB_COLORS) != cy)
        return false;
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
    bfh.bfSize = bfh.bfOffBits + (DWORD)bits.size();
    std::ofstream out(strPath.c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&bfh), sizeof(bfh));
    out.write(reinterpret_cast<const char*>(&bih), sizeof(bih));
    out.write(reinterpret_cast<const char*>(bits.data()), (std::streamsize)bits.size());
    return out.good();
}

static bool NameAsWallpaper(const std::wstring& strBitmap)
{
    const DWORD cb = (DWORD)((strBitmap.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"Wallpaper", REG_SZ,
                           strBitmap.c_str(), cb) == ERROR_SUCCESS;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputws(L"usage: tessmar_wallpaper BITMAP_FILE\n", stderr);
        return 2;
    }
    wchar_t szBitmap[MAX_PATH];
    GetFullPathNameW(argv[1], MAX_PATH, szBitmap, NULL);
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    CWindowDC hdcScreen(NULL);
    CMemDC hdcMem(hdcScreen);
    CGdiObj<HBITMAP> hbm(CreateCompatibleBitmap(hdcScreen, cx, cy));
    {
        CSelection sel(hdcMem, hbm);
        DrawSheet(hdcMem, cx, cy);
        DrawTriangle(hdcMem);
    }
    if (!SaveBitmap24(szBitmap, hbm, cx, cy) || !NameAsWallpaper(szBitmap)) {
        std::fwprintf(stderr, L"%ls: not written, or not named as the wallpaper\n", szBitmap);
        return 1;
    }
    return 0;
}
