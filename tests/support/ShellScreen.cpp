#include "tests/support/ShellScreen.h"

#include "gdi/GdiScoped.h"
#include "tests/support/Files.h"
#include "tests/support/Pixels.h"

bool IconPicture::operator==(const IconPicture& other) const
{
    return cx == other.cx && cy == other.cy && colour == other.colour && opaque == other.opaque;
}

IconPicture ReadIcon(HICON hIcon)
{
    IconPicture pic;
    ICONINFO ii = {};
    if (hIcon == NULL || !GetIconInfo(hIcon, &ii))
        return pic;
    CGdiObj<HBITMAP> hbmColour(ii.hbmColor);
    CGdiObj<HBITMAP> hbmMask(ii.hbmMask);
    BITMAP bm = {};
    if (hbmColour == NULL || !GetObjectW(hbmColour, sizeof(bm), &bm))
        return pic;
    pic.cx = bm.bmWidth;
    pic.cy = bm.bmHeight;
    pic.colour = ReadBitmap(hbmColour).bits;
    for (DWORD& dw : pic.colour)
        dw &= 0x00FFFFFF;
    for (DWORD dwMask : ReadBitmap(hbmMask).bits)
        pic.opaque.push_back((dwMask & 0x00FFFFFF) == 0);
    pic.opaque.resize(pic.colour.size());
    return pic;
}

std::wstring TrayIconFile(bool bHidden, int nIconIndex)
{
    wchar_t sz[40];
    wsprintfW(sz, L"tray_%s_%02d.ico", bHidden ? L"hidden" : L"shown", nIconIndex);
    return sz;
}

IconPicture GeneratedIcon(const std::wstring& strName, int nSize)
{
    const std::wstring strPath = ExeDir() + L"\\pictures\\" + strName;
    HICON hIcon = static_cast<HICON>(
        LoadImageW(NULL, strPath.c_str(), IMAGE_ICON, nSize, nSize, LR_LOADFROMFILE));
    IconPicture pic = ReadIcon(hIcon);
    if (hIcon != NULL)
        DestroyIcon(hIcon);
    return pic;
}

static PixelImage ReadScreen(const RECT& rc)
{
    CWindowDC hdcScreen(NULL);
    CMemDC hdcMem(hdcScreen);
    CGdiObj<HBITMAP> hbm(CreateCompatibleBitmap(hdcScreen, rc.right - rc.left, rc.bottom - rc.top));
    {
        CSelection sel(hdcMem, hbm);
        BitBlt(hdcMem, 0, 0, rc.right - rc.left, rc.bottom - rc.top, hdcScreen, rc.left, rc.top,
               SRCCOPY);
    }
    return ReadBitmap(hbm);
}

static bool ShowsAt(const PixelImage& screen, const IconPicture& pic, int x0, int y0)
{
    for (int y = 0; y < pic.cy; y++)
        for (int x = 0; x < pic.cx; x++) {
            const size_t i = (size_t)y * pic.cx + x;
            const DWORD dwScreen = screen.bits[(size_t)(y0 + y) * screen.cx + x0 + x] & 0x00FFFFFF;
            if (pic.opaque[i] && dwScreen != pic.colour[i])
                return false;
        }
    return true;
}

// Under Wine a process's work area lags behind the tray bar coming and going: ask the bar.
static HWND TrayBar()
{
    HWND hwnd = FindWindowW(L"Shell_TrayWnd", NULL);
    return hwnd != NULL && IsWindowVisible(hwnd) ? hwnd : NULL;
}

bool TrayBarShown()
{
    return TrayBar() != NULL;
}

bool TrayBarRect(RECT* prc)
{
    return GetWindowRect(TrayBar(), prc) != FALSE;
}

bool FindInTray(const IconPicture& pic, POINT* pptCentre)
{
    RECT rcBar = {};
    if (pic.Empty() || !GetWindowRect(TrayBar(), &rcBar))
        return false;
    rcBar.left = rcBar.right - 48;
    const PixelImage screen = ReadScreen(rcBar);
    for (int y = 0; y + pic.cy <= screen.cy; y++)
        for (int x = 0; x + pic.cx <= screen.cx; x++)
            if (ShowsAt(screen, pic, x, y)) {
                if (pptCentre != NULL)
                    *pptCentre = { rcBar.left + x + pic.cx / 2, rcBar.top + y + pic.cy / 2 };
                return true;
            }
    return false;
}

static INPUT MouseInput(POINT pt, DWORD dwFlags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(pt.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    in.mi.dy = MulDiv(pt.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return in;
}

void ClickAt(POINT pt, bool bRight, int nClicks)
{
    std::vector<INPUT> inputs = { MouseInput(pt, 0) };
    for (int i = 0; i < nClicks; i++) {
        inputs.push_back(MouseInput(pt, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(MouseInput(pt, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
    }
    SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}

// Presses the keys in order and lets them go in reverse order.
void PressKeys(const std::vector<WORD>& vks)
{
    std::vector<INPUT> inputs;
    for (WORD vk : vks) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        inputs.push_back(in);
    }
    for (auto it = vks.rbegin(); it != vks.rend(); ++it) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = *it;
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(in);
    }
    SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}
