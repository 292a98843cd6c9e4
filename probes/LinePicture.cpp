#include "probes/LinePicture.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "gdi/TopDownBitmap.h"

namespace {

const double kPi = 3.141592653589793;
// Samples per pixel side for the coverage.
const int kSub = 8;

DWORD Mix(DWORD rgbBack, DWORD rgbFore, double dCover)
{
    DWORD out = 0;
    for (int nShift : { 0, 8, 16 }) {
        const double b = (rgbBack >> nShift) & 0xFF, f = (rgbFore >> nShift) & 0xFF;
        out |= (DWORD)std::lround(b + (f - b) * dCover) << nShift;
    }
    return out;
}

// Covers each pixel of the box by the share of its samples inside. Box distance: negative
// inside; a pixel whose centre lies more than a pixel from the border is wholly in or out.
template <typename Distance>
void Cover(LinePicture& pic, int nLeft, int nTop, int nRight, int nBottom, DWORD rgb, Distance distance)
{
    nLeft = std::max(nLeft, 0);
    nTop = std::max(nTop, 0);
    nRight = std::min(nRight, pic.nWidth - 1);
    nBottom = std::min(nBottom, pic.nHeight - 1);
    for (int y = nTop; y <= nBottom; y++)
        for (int x = nLeft; x <= nRight; x++) {
            DWORD& p = pic.pixels[y * pic.nWidth + x];
            const double d = distance(x, y);
            if (d > 1.0)
                continue;
            if (d < -1.0) {
                p = rgb;
                continue;
            }
            int n = 0;
            for (int j = 0; j < kSub; j++)
                for (int i = 0; i < kSub; i++)
                    n += distance(x - 0.5 + (i + 0.5) / kSub, y - 0.5 + (j + 0.5) / kSub) < 0 ? 1 : 0;
            p = Mix(p, rgb, (double)n / (kSub * kSub));
        }
}

} // namespace

LinePicture FlatPicture(int nWidth, int nHeight, DWORD rgb)
{
    return { nWidth, nHeight, std::vector<DWORD>((size_t)nWidth * nHeight, rgb) };
}

LinePicture NoisePicture(int nWidth, int nHeight, unsigned uSeed)
{
    LinePicture pic = FlatPicture(nWidth, nHeight, 0);
    std::mt19937 rng(uSeed);
    for (DWORD& p : pic.pixels)
        p = rng() & 0xFFFFFF;
    return pic;
}

void DrawCoverageLine(LinePicture& pic, double x0, double y0, double x1, double y1, double dWidth, DWORD rgb)
{
    const double dLength = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / dLength, uy = (y1 - y0) / dLength;
    const int nPad = (int)std::ceil(dWidth) + 2;
    Cover(pic, (int)std::floor(std::min(x0, x1)) - nPad, (int)std::floor(std::min(y0, y1)) - nPad,
          (int)std::ceil(std::max(x0, x1)) + nPad, (int)std::ceil(std::max(y0, y1)) + nPad, rgb,
          [=](double x, double y) {
              const double t = (x - x0) * ux + (y - y0) * uy;
              const double s = -(x - x0) * uy + (y - y0) * ux;
              return std::max({ std::fabs(s) - dWidth / 2, -t, t - dLength });
          });
}

void DrawGdiLine(LinePicture& pic, POINT ptFrom, POINT ptTo, int nWidth, DWORD rgb)
{
    const BITMAPINFO bmi = TopDown32(pic.nWidth, pic.nHeight);
    void* pBits = nullptr;
    HBITMAP hbm = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hbm == NULL)
        return;
    std::copy(pic.pixels.begin(), pic.pixels.end(), static_cast<DWORD*>(pBits));
    HDC hdc = CreateCompatibleDC(NULL);
    HGDIOBJ hbmOld = SelectObject(hdc, hbm);
    HPEN hpen = CreatePen(PS_SOLID, nWidth, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    HGDIOBJ hpenOld = SelectObject(hdc, hpen);
    MoveToEx(hdc, ptFrom.x, ptFrom.y, NULL);
    LineTo(hdc, ptTo.x, ptTo.y);
    SelectObject(hdc, hpenOld);
    DeleteObject(hpen);
    GdiFlush();
    const DWORD* pSource = static_cast<const DWORD*>(pBits);
    std::transform(pSource, pSource + pic.pixels.size(), pic.pixels.begin(), [](DWORD p) { return p & 0xFFFFFF; });
    SelectObject(hdc, hbmOld);
    DeleteDC(hdc);
    DeleteObject(hbm);
}

void FillHalfPlane(LinePicture& pic, double x0, double y0, double dDegrees, DWORD rgb)
{
    const double r = dDegrees * kPi / 180.0;
    const double nx = -std::sin(r), ny = std::cos(r);
    Cover(pic, 0, 0, pic.nWidth - 1, pic.nHeight - 1, rgb,
          [=](double x, double y) { return -((x - x0) * nx + (y - y0) * ny); });
}

POINT PixelAlong(double x, double y, double dDegrees, double d)
{
    const double r = dDegrees * kPi / 180.0;
    return { (LONG)std::lround(x + d * std::cos(r)), (LONG)std::lround(y + d * std::sin(r)) };
}
