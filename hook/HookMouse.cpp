#include "hook/HookMouse.h"

#include "hook/PhysicalCursor.h"

TESSHOOK_SHARED_BEGIN
HHOOK CHookMouse::m_hHook TESSHOOK_SHARED = NULL;
HWND CHookMouse::g_hWnd TESSHOOK_SHARED = NULL;
TESSHOOK_SHARED_END

CHookMouse::CHookMouse() {}
CHookMouse::CHookMouse(const CHookMouse&) {}
CHookMouse::~CHookMouse() {}
CHookMouse& CHookMouse::operator=(const CHookMouse&) { return *this; }

int CHookMouse::Set(HWND hWnd)
{
    if (g_hWnd != NULL && IsWindow(g_hWnd)) {
        PostMessageW(g_hWnd, WM_APP_PLURAL, 1, (LPARAM)hWnd);
        return 1;
    }
    // An owner that was killed left its state behind; without this every later copy would
    // only be announced to a window that no longer exists.
    if (m_hHook != NULL)
        UnhookWindowsHookEx(m_hHook);
    m_hHook = NULL;
    // The owner is set before the hook runs, so the procedure never sees a hook without one.
    g_hWnd = hWnd;
    m_hHook = SetWindowsHookExW(WH_MOUSE, MouseProc, g_hinstHook, 0);
    return m_hHook != NULL ? 1 : 0;
}

bool CHookMouse::Release(HWND hWnd)
{
    if (hWnd != g_hWnd)
        return false;
    if (m_hHook != NULL)
        UnhookWindowsHookEx(m_hHook);
    m_hHook = NULL;
    g_hWnd = NULL;
    return true;
}

LRESULT CALLBACK CHookMouse::MouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0 && nCode != HC_NOREMOVE
        && (wParam == WM_MOUSEMOVE || wParam == WM_NCMOUSEMOVE) && g_hWnd != NULL) {
        // Physical pixels: each receiving gauge converts them into its own coordinates.
        POINT pt = {};
        ReadPhysicalCursorPos(pt);
        PostMessageW(g_hWnd, WM_APP_MOUSEPOS, 1, PackCursorPos(pt));
    }
    return CallNextHookEx(m_hHook, nCode, wParam, lParam);
}
