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

// The statics are shared with every process that maps the library: read them fresh each time.
static HWND ReadShared(HWND& hwnd)
{
    return *const_cast<HWND volatile*>(&hwnd);
}

int CHookMouse::Set(HWND hWnd)
{
    // Copies that lost the owner at the same moment all call here: only the one whose exchange
    // finds the owner it judged dead takes the hook; the others see it alive and announce.
    for (;;) {
        const HWND hwndOwner = ReadShared(g_hWnd);
        if (hwndOwner != NULL && IsWindow(hwndOwner)) {
            PostMessageW(hwndOwner, WM_APP_PLURAL, 1, (LPARAM)hWnd);
            return 1;
        }
        // The owner is set before the hook runs, so the procedure never sees a hook without one.
        if (InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&g_hWnd), hWnd, hwndOwner) == hwndOwner)
            break;
    }
    // A killed owner's hook went with its process, but its handle stayed here; removing it all
    // the same leaves no second hook running, whatever ended the owner.
    const HHOOK hOld = static_cast<HHOOK>(InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&m_hHook), NULL));
    if (hOld != NULL)
        UnhookWindowsHookEx(hOld);
    const HHOOK hHook = SetWindowsHookExW(WH_MOUSE, MouseProc, g_hinstHook, 0);
    m_hHook = hHook;
    return hHook != NULL ? 1 : 0;
}

bool CHookMouse::Release(HWND hWnd)
{
    if (hWnd != ReadShared(g_hWnd))
        return false;
    const HHOOK hHook = static_cast<HHOOK>(InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&m_hHook), NULL));
    if (hHook != NULL)
        UnhookWindowsHookEx(hHook);
    InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&g_hWnd), NULL, hWnd);
    return true;
}

HWND CHookMouse::Owner() const
{
    return ReadShared(g_hWnd);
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
