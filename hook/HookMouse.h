// The system-wide mouse hook: one owner window receives every cursor move.
#pragma once

#include <windows.h>

#include "hook/HookExport.h"
#include "hook/Messages.h"

// The lParam of WM_APP_MOUSEPOS: x in the low 16 bits, y in the high 16, each cut to 16 bits.
inline LPARAM PackCursorPos(POINT pt)
{
    return (LPARAM)(((DWORD)(pt.y & 0xFFFF) << 16) | (DWORD)(pt.x & 0xFFFF));
}

// Each half read back as signed, so positions left of or above the primary screen survive.
inline POINT UnpackCursorPos(LPARAM lParam)
{
    return { (short)LOWORD(lParam), (short)HIWORD(lParam) };
}

class TESSHOOK_API CHookMouse {
public:
    CHookMouse();
    CHookMouse(const CHookMouse&);
    virtual ~CHookMouse();
    CHookMouse& operator=(const CHookMouse&);

    // Installs the hook for hWnd, or announces hWnd to the window that owns it. An owner
    // whose window is gone counts as none; of several copies calling at once, one takes it.
    int Set(HWND hWnd);
    // Removes the hook when hWnd owns it; true when it did.
    bool Release(HWND hWnd);
    // The window that owns the hook now; NULL when none.
    HWND Owner() const;

private:
    static LRESULT CALLBACK MouseProc(int nCode, WPARAM wParam, LPARAM lParam);

    static HHOOK m_hHook;
    static HWND g_hWnd;
};

// Module handle of the library, recorded by its entry point.
extern HINSTANCE g_hinstHook;
