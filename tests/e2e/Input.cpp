#include "tests/e2e/Input.h"

#include <vector>

#include "tests/e2e/Driver.h"
#include "tests/support/ShellScreen.h"

static void Send(INPUT in)
{
    SendInput(1, &in, sizeof(in));
}

// Absolute coordinates run from 0 to 65535 across the primary screen; Wine maps them back by
// truncation, so round up to land on the pixel itself.
static LONG Normalised(int v, int nExtent)
{
    return (LONG)(((LONGLONG)v * 65536 + nExtent - 1) / nExtent);
}

void SendMouseMove(int x, int y)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = Normalised(x, GetSystemMetrics(SM_CXSCREEN));
    in.mi.dy = Normalised(y, GetSystemMetrics(SM_CYSCREEN));
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send(in);
}

static bool CursorAt(int x, int y)
{
    POINT pt;
    return GetCursorPos(&pt) && pt.x == x && pt.y == y;
}

// The gauge's X window reports pointer events (motion, crossing into its shape) in coordinates
// relative to the window, and Wine places them by the window's rectangle as it is when the event
// is handled. When the gauge moved or reshaped its window in between, as a drag does on every
// step, the cursor is put off by as much. The echoes end once the window stays put under an
// unchanged pointer, so the move is given again until the cursor holds there. The same events
// carry the X keyboard's modifiers, which knows nothing of injected keys: they let go of Ctrl and
// Shift.
static bool HoldsAt(int x, int y)
{
    for (int i = 0; i < 8; i++) {
        Sleep(20);
        if (!CursorAt(x, y))
            return false;
    }
    return true;
}

void MouseMoveTo(int x, int y)
{
    for (int nTry = 0; nTry < 25; nTry++) {
        SendMouseMove(x, y);
        if (HoldsAt(x, y))
            return;
    }
}

void MouseButton(DWORD dwFlags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = dwFlags;
    Send(in);
}

static bool IsModifier(WORD vk)
{
    return vk == VK_CONTROL || vk == VK_SHIFT || vk == VK_MENU;
}

static void Key(WORD vk, DWORD dwFlags)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = dwFlags;
    Send(in);
    // The gauge reads modifiers with GetAsyncKeyState, and Wine answers "up" from a per-thread
    // cache for 50 ms after the last query when the change came from another process. The
    // keys that follow must find the change.
    if (IsModifier(vk))
        Sleep(80);
}

void KeyDown(WORD vk)
{
    Key(vk, 0);
}

void KeyUp(WORD vk)
{
    Key(vk, KEYEVENTF_KEYUP);
}

static GUITHREADINFO ThreadInfoOf(HWND hwnd)
{
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof(gti);
    GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, NULL), &gti);
    return gti;
}

HWND CaptureOf(HWND hwnd)
{
    return ThreadInfoOf(hwnd).hwndCapture;
}

HWND FocusOf(HWND hwnd)
{
    return ThreadInfoOf(hwnd).hwndFocus;
}

static void PressAll(std::initializer_list<WORD> keys)
{
    for (WORD vk : keys)
        KeyDown(vk);
}

static void ReleaseAll(std::initializer_list<WORD> keys)
{
    std::vector<WORD> held(keys);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        KeyUp(*it);
}

void TapKey(WORD vk, std::initializer_list<WORD> modifiers)
{
    std::vector<WORD> keys(modifiers);
    keys.push_back(vk);
    PressKeys(keys);
}

static bool SameWindowShape(HWND hwnd, const RECT& rc, HRGN hrgn)
{
    RECT rcNow;
    HRGN hrgnNow = CreateRectRgn(0, 0, 0, 0);
    const bool bSame = GetWindowRect(hwnd, &rcNow) && EqualRect(&rcNow, &rc) &&
                       GetWindowRgn(hwnd, hrgnNow) != ERROR && EqualRgn(hrgnNow, hrgn);
    DeleteObject(hrgnNow);
    return bSame;
}

// True once the window has kept its place and shape for 200 ms with the cursor still at pt;
// false as soon as the cursor is found elsewhere.
static bool RestsAt(HWND hwnd, POINT pt)
{
    RECT rc = {};
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    DWORD dwRestingSince = 0;
    bool bRests = false;
    const DWORD dwStart = GetTickCount();
    while (!bRests && CursorAt(pt.x, pt.y) && GetTickCount() - dwStart < 3000) {
        Sleep(20);
        if (dwRestingSince != 0 && SameWindowShape(hwnd, rc, hrgn)) {
            bRests = GetTickCount() - dwRestingSince >= 200;
            continue;
        }
        GetWindowRect(hwnd, &rc);
        GetWindowRgn(hwnd, hrgn);
        dwRestingSince = GetTickCount();
    }
    DeleteObject(hrgn);
    return bRests;
}

// Only the test presses modifiers: one still down has not been let go since it was pressed.
static bool AllHeld(std::initializer_list<WORD> modifiers)
{
    for (WORD vk : modifiers)
        if ((GetAsyncKeyState(vk) & 0x8000) == 0)
            return false;
    return true;
}

// One step of a drag. The modifiers are pressed before the cursor is settled, since a move to
// where the cursor already is makes no message under Wine: the settling moves must carry them.
// The step is given again when the cursor was knocked off, or a modifier let go, before the
// window came to rest.
static bool GiveMove(HWND hwnd, POINT pt, std::initializer_list<WORD> modifiers)
{
    for (int nTry = 0; nTry < 5; nTry++) {
        PressAll(modifiers);
        MouseMoveTo(pt.x, pt.y);
        if (RestsAt(hwnd, pt) && AllHeld(modifiers))
            return true;
    }
    return false;
}

bool DragWith(HWND hwnd, DWORD dwDown, DWORD dwUp, POINT ptFrom, POINT ptTo, int nSteps,
              std::initializer_list<WORD> modifiers)
{
    MouseMoveTo(ptFrom.x, ptFrom.y);
    PressAll(modifiers);
    MouseButton(dwDown);
    bool bGiven = WaitUntil([hwnd] { return CaptureOf(hwnd) == hwnd; });
    for (int i = 1; i <= nSteps; i++) {
        const POINT pt = { ptFrom.x + (ptTo.x - ptFrom.x) * i / nSteps,
                           ptFrom.y + (ptTo.y - ptFrom.y) * i / nSteps };
        bGiven = GiveMove(hwnd, pt, modifiers) && bGiven;
    }
    MouseButton(dwUp);
    bGiven = WaitUntil([hwnd] { return CaptureOf(hwnd) == NULL; }) && bGiven;
    ReleaseAll(modifiers);
    return bGiven;
}

bool ClickToFocus(HWND hwnd, POINT ptScreen)
{
    MouseMoveTo(ptScreen.x, ptScreen.y);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
    const bool bFocused = WaitUntil([hwnd] { return FocusOf(hwnd) == hwnd && CaptureOf(hwnd) == NULL; });
    // Away from the window, whose moves would otherwise report the pointer to it again, and
    // with the pointer's event the X keyboard's modifiers.
    MouseMoveTo(1200, 950);
    return bFocused;
}
