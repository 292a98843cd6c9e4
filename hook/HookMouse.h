// The system-wide mouse hook: one owner window receives every cursor move.
#pragma once

#include <windows.h>

#include "hook/HookExport.h"

#define WM_APP_PLURAL   0x80FD
#define WM_APP_MOUSEPOS 0x80FF

class TESSHOOK_API CHookMouse {
public:
    CHookMouse();
    CHookMouse(const CHookMouse&);
    virtual ~CHookMouse();
    CHookMouse& operator=(const CHookMouse&);

    // Installs the hook for hWnd, or announces hWnd to the window that owns it.
    int Set(HWND hWnd);
    // Removes the hook when hWnd owns it; true when it did.
    bool Release(HWND hWnd);

private:
    static LRESULT CALLBACK MouseProc(int nCode, WPARAM wParam, LPARAM lParam);

    static HHOOK m_hHook;
    static HWND g_hWnd;
};

// Module handle of the library, recorded by its entry point.
extern HINSTANCE g_hinstHook;
