/*
 * Copies part of the screen into a picture and helps work out which part. ReadScreen cuts the
 * rectangle to the screen, stretches it into a memory bitmap, adds the arrow if asked and fetches
 * the pixels. ReadSettledScreen compares each such read with the one before.
 */
#include "tools/gallery/Screen.h"

#include <utility>

#include "gdi/GdiScoped.h"
#include "tools/gallery/Program.h"

static void DrawArrowCursor(HDC hdc, const RECT& rc, int nScale)
{
    HCURSOR hcur = LoadCursorW(NULL, IDC_ARROW);
    ICONINFO ii = {};
    POINT pt;
    if (hcur == NULL || !GetCursorPos(&pt) || !GetIconInfo(hcur, &ii))
        return;
    // GetIconInfo hands over copies of the cursor's bitmaps.
    CGdiObj<HBITMAP> hbmMask(ii.hbmMask);
    CGdiObj<HBITMAP> hbmColour(ii.hbmColor);
    // The offset grows with nScale but the arrow keeps its own size, so its hotspot comes off
    // unscaled: 10 pixels in, at scale 2 with hotspot 3, gives 20 - 3 = 17.
    DrawIconEx(hdc, (pt.x - rc.left) * nScale - (int)ii.xHotspot, (pt.y - rc.top) * nScale - (int)ii.yHotspot,
               hcur, 0, 0, 0, NULL, DI_NORMAL);
}

// Under Wine a read that reaches past the screen's edge comes back black wherever a window is.
static RECT OnScreen(const RECT& rc)
{
    const RECT rcScreen = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    RECT rcOn = {};
    IntersectRect(&rcOn, &rc, &rcScreen);
    return rcOn;
}

GalleryImage ReadScreen(const RECT& rcWanted, int nScale, bool bCursor)
{
    const RECT rc = OnScreen(rcWanted);
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    if (cx <= 0 || cy <= 0)
        return GalleryImage();
    CWindowDC hdcScreen(NULL);
    CMemDC hdcMem(hdcScreen);
    CGdiObj<HBITMAP> hbm(CreateCompatibleBitmap(hdcScreen, cx * nScale, cy * nScale));
    {
        // The selection ends with this block: GDI wants a bitmap out of any DC while its bits are
        // fetched.
        CSelection sel(hdcMem, hbm);
        SetStretchBltMode(hdcMem, COLORONCOLOR);
        StretchBlt(hdcMem, 0, 0, cx * nScale, cy * nScale, hdcScreen, rc.left, rc.top, cx, cy, SRCCOPY);
        if (bCursor)
            DrawArrowCursor(hdcMem, rc, nScale);
    }
    GalleryImage image = ReadBitmapPixels(hbm, cx * nScale, cy * nScale);
    // GDI gives the top byte no meaning; setting it turns 0x0000FF00 into the opaque 0xFF00FF00.
    for (DWORD& px : image.bits)
        px |= 0xFF000000u;
    return image;
}

GalleryImage ReadSettledScreen(const RECT& rc, int nScale, bool bCursor)
{
    GalleryImage image = ReadScreen(rc, nScale, bCursor);
    WaitUntil([&] {
        Sleep(200);
        GalleryImage next = ReadScreen(rc, nScale, bCursor);
        const bool bSame = next.bits == image.bits;
        image = std::move(next);
        return bSame;
    });
    return image;
}

RECT WindowRect(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

RECT Inflated(RECT rc, int n)
{
    InflateRect(&rc, n, n);
    return rc;
}

RECT Joined(const RECT& rcA, const RECT& rcB)
{
    RECT rc;
    // UnionRect passes over an empty rectangle, so joining with one yields the other.
    UnionRect(&rc, &rcA, &rcB);
    return rc;
}
