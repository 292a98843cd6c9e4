/*
 * Turns window layering on or off to match g_view and sets its transparency.
 * SetLayeredWindowAttributes is looked up at run time, and a system without it is left alone.
 */
#include "window/Styling.h"

#include "gauge/View.h"

typedef BOOL(WINAPI* PFN_SetLayeredWindowAttributes)(HWND, COLORREF, BYTE, DWORD);

// Systems without layered windows lack the call: look it up by name.
static PFN_SetLayeredWindowAttributes FindSetLayered(HMODULE hmodUser)
{
    return reinterpret_cast<PFN_SetLayeredWindowAttributes>(
        reinterpret_cast<void*>(GetProcAddress(hmodUser, "SetLayeredWindowAttributes")));
}

bool HasLayeredAttributes()
{
    HMODULE hmodUser = LoadLibraryW(L"user32");
    if (hmodUser == NULL)
        return false;
    // Kept as a bool, so no function pointer outlives the library reference.
    const bool bFound = FindSetLayered(hmodUser) != NULL;
    FreeLibrary(hmodUser);
    return bFound;
}

void ApplyLayeredStyle(HWND hwnd)
{
    const LONG lExStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    if (g_view.m_nLayeredMode != kLayeredOpaque && g_view.m_bLayeredAvailable) {
        // The style goes on first, since the attributes call fails on a window that is not
        // layered.
        SetWindowLongW(hwnd, GWL_EXSTYLE, lExStyle | WS_EX_LAYERED);
        ApplyLayeredAttributes(hwnd);
    } else {
        SetWindowLongW(hwnd, GWL_EXSTYLE, lExStyle & ~WS_EX_LAYERED);
    }
}

void ApplyLayeredAttributes(HWND hwnd)
{
    HMODULE hmodUser = LoadLibraryW(L"user32");
    if (hmodUser == NULL)
        return;
    if (PFN_SetLayeredWindowAttributes pfn = FindSetLayered(hmodUser)) {
        // Only the low byte counts: 255 is opaque, 0 invisible, and 256 wraps to 0.
        const BYTE bAlpha = (BYTE)(g_view.m_nLayeredAlpha & 0xFF);
        // Translucent mode fades every pixel alike; otherwise pixels of colour m_crKey vanish and
        // the rest take the alpha.
        if (g_view.m_nLayeredMode == kLayeredTranslucent)
            pfn(hwnd, 0, bAlpha, LWA_ALPHA);
        else
            pfn(hwnd, g_view.m_crKey, bAlpha, LWA_COLORKEY | LWA_ALPHA);
    }
    FreeLibrary(hmodUser);
}
