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
    const bool bFound = FindSetLayered(hmodUser) != NULL;
    FreeLibrary(hmodUser);
    return bFound;
}

// Wine shows a layered window's whole rectangle, a colour-keyed one's without its region, and
// keeps showing that picture once the style goes: the window is given its outline again.
static void ReshapeAfterLayering(HWND hwnd)
{
    HRGN hrgn = g_view.m_outlineShown.CopyFor(hwnd);
    if (hrgn == NULL)
        return;
    if (SetWindowRgn(hwnd, hrgn, TRUE))
        g_view.m_hrgnWindow = hrgn;
    else
        DeleteObject(hrgn);
}

bool LayeredStyleWanted()
{
    return g_view.m_nLayeredMode != kLayeredOpaque && g_view.m_bLayeredAvailable;
}

void ApplyLayeredStyle(HWND hwnd)
{
    const LONG lExStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    const bool bLayered = LayeredStyleWanted();
    const LONG lNew = bLayered ? lExStyle | WS_EX_LAYERED : lExStyle & ~WS_EX_LAYERED;
    SetWindowLongW(hwnd, GWL_EXSTYLE, lNew);
    if (bLayered)
        ApplyLayeredAttributes(hwnd);
    if (lNew != lExStyle)
        ReshapeAfterLayering(hwnd);
}

void ApplyLayeredAttributes(HWND hwnd)
{
    HMODULE hmodUser = LoadLibraryW(L"user32");
    if (hmodUser == NULL)
        return;
    if (PFN_SetLayeredWindowAttributes pfn = FindSetLayered(hmodUser)) {
        const BYTE bAlpha = (BYTE)(g_view.m_nLayeredAlpha & 0xFF);
        if (g_view.m_nLayeredMode == kLayeredTranslucent)
            pfn(hwnd, 0, bAlpha, LWA_ALPHA);
        else
            pfn(hwnd, g_view.m_crKey, bAlpha, LWA_COLORKEY | LWA_ALPHA);
    }
    FreeLibrary(hmodUser);
}
