// The tray icon as the shell shows it, with its tooltip and the program's menu.
#include <algorithm>

#include "res/resource.h"
#include "tools/gallery/Program.h"
#include "tools/gallery/Screen.h"
#include "tools/gallery/Shots.h"

namespace {

const DWORD kBrightGreen = 0xFF00FF00;  // the fill of every shown icon picture
const DWORD kDarkGreen = 0xFF008000;    // checkered into the fill of the hidden ones
const int kTrayScale = 2;               // a 16-pixel icon is hard to see at its own size

// Where the right end of the tray bar shows a picture holding the colour.
bool FindIcon(DWORD dwColour, RECT* prcIcon)
{
    HWND hwndBar = FindWindowW(L"Shell_TrayWnd", NULL);
    if (hwndBar == NULL || !IsWindowVisible(hwndBar))
        return false;
    RECT rcEnd = WindowRect(hwndBar);
    rcEnd.left = rcEnd.right - 48;
    const GalleryImage image = ReadScreen(rcEnd, 1, false);
    RECT rc = { image.cx, image.cy, -1, -1 };
    for (int y = 0; y < image.cy; y++)
        for (int x = 0; x < image.cx; x++)
            if (image.bits[(size_t)y * image.cx + x] == dwColour)
                rc = { std::min(rc.left, (LONG)x), std::min(rc.top, (LONG)y),
                       std::max(rc.right, (LONG)x + 1), std::max(rc.bottom, (LONG)y + 1) };
    if (rc.right < 0)
        return false;
    OffsetRect(&rc, rcEnd.left, rcEnd.top);
    *prcIcon = rc;
    return true;
}

POINT Centre(const RECT& rc)
{
    return { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
}

void SendMouse(POINT pt, DWORD dwFlags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(pt.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    in.mi.dy = MulDiv(pt.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    in.mi.dwFlags = dwFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof(in));
}

void SendKey(WORD vk)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// The icon and the tooltip the shell shows while the cursor rests on it.
void ShootTooltip(CAlbum& album, const wchar_t* pszName, const RECT& rcIcon)
{
    SendMouse({ rcIcon.left - 200, rcIcon.top - 200 }, 0);
    WaitUntil([] { return ShownWindows(L"tooltips_class32").empty(); });
    SendMouse(Centre(rcIcon), 0);
    HWND hwndTip = WaitForWindow(L"tooltips_class32");
    if (hwndTip == NULL) {
        album.Missing(pszName, L"no tooltip came up");
        return;
    }
    const RECT rc = Joined(Inflated(WindowRect(hwndTip), 6), Inflated(rcIcon, 4));
    album.Save(pszName, ReadSettledScreen(rc, kTrayScale, false));
}

// One Esc per open menu: an Esc more would reach the gauge, which closes on it.
void CloseMenus(const CTessmar& gauge)
{
    for (size_t nOpen = ShownWindows(L"#32768", gauge.ProcessId()).size(); nOpen > 0; nOpen--) {
        SendKey(VK_ESCAPE);
        WaitUntil([&gauge, nOpen] { return ShownWindows(L"#32768", gauge.ProcessId()).size() < nOpen; });
    }
}

// The menu of a right click on the icon, with its base-direction sub-menu opened by its key.
void ShootMenu(CAlbum& album, const CTessmar& gauge, const RECT& rcIcon)
{
    SendMouse(Centre(rcIcon), MOUSEEVENTF_RIGHTDOWN);
    SendMouse(Centre(rcIcon), MOUSEEVENTF_RIGHTUP);
    if (WaitForWindow(L"#32768", gauge.ProcessId()) == NULL) {
        album.Missing(L"tray-menu", L"the menu did not open");
        return;
    }
    SendKey('D');
    WaitUntil([&gauge] { return ShownWindows(L"#32768", gauge.ProcessId()).size() == 2; });
    RECT rc = Inflated(rcIcon, 4);
    for (HWND hwndMenu : ShownWindows(L"#32768", gauge.ProcessId()))
        rc = Joined(rc, Inflated(WindowRect(hwndMenu), 4));
    album.Save(L"tray-menu", ReadSettledScreen(rc, 1, false));
    CloseMenus(gauge);
}

} // namespace

void ShootTray(CAlbum& album, CTessmar& gauge)
{
    RECT rcIcon;
    if (!WaitUntil([&rcIcon] { return FindIcon(kBrightGreen, &rcIcon); })) {
        album.Missing(L"tray-icon", L"the tray shows no icon");
        return;
    }
    ShootTooltip(album, L"tray-icon", rcIcon);
    ShootMenu(album, gauge, rcIcon);
    gauge.Command(ID_HIDE);
    if (!WaitUntil([&rcIcon] { return FindIcon(kDarkGreen, &rcIcon); })) {
        album.Missing(L"tray-hidden", L"the icon was not dimmed");
        return;
    }
    ShootTooltip(album, L"tray-hidden", rcIcon);
    gauge.Command(ID_SHOW);
}
