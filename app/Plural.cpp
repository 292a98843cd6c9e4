#include "app/Plural.h"

#include "app/Messages.h"

// This copy owns the hook: the newcomer learns every copy, and every copy learns the newcomer.
static void WelcomeNewcomer(HWND hwnd, HWND hwndNew)
{
    const CPlural::CTanList<HWND>& list = g_plural.m_list;
    PostMessageW(hwndNew, WM_APP_PLURAL, 2, (LPARAM)hwnd);
    list.ForEach([hwndNew](HWND hwndOther) { PostMessageW(hwndNew, WM_APP_PLURAL, 2, (LPARAM)hwndOther); });
    list.ForEach([hwndNew](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_PLURAL, 2, (LPARAM)hwndNew); });
    g_plural.m_list.AddTail(hwndNew);
}

// Any process may post these messages with any value. Only an existing window other than this
// one is listed: HWND_BROADCAST would make every relay go to every window, and welcoming it
// would post this copy's whole list back to itself, doubling the list with each message.
static bool IsOtherWindow(HWND hwnd, HWND hwndOther)
{
    return hwndOther != hwnd && IsWindow(hwndOther);
}

void OnPluralMessage(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const HWND hwndOther = reinterpret_cast<HWND>(lParam);
    switch (wParam) {
    case 1:
        if (IsOtherWindow(hwnd, hwndOther))
            WelcomeNewcomer(hwnd, hwndOther);
        break;
    case 2:
        if (IsOtherWindow(hwnd, hwndOther))
            g_plural.m_list.AddTail(hwndOther);
        break;
    case 3:
        g_plural.m_list.Remove(hwndOther);
        break;
    }
}

void RelayMousePos(LPARAM lParam)
{
    g_plural.m_list.ForEach([lParam](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_MOUSEPOS, 0, lParam); });
}

void LeaveInstances(HWND hwnd, bool bWasOwner)
{
    CPlural::CTanList<HWND>& list = g_plural.m_list;
    list.ForEach([hwnd](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_PLURAL, 3, (LPARAM)hwnd); });
    // The release has cleared the hook's owner, so the heir's Set installs it anew. It gets the
    // unlisting first, so by then its list holds exactly the copies that remain. A copy that
    // was killed stays listed and could never take the hook: the first one still there does.
    HWND hwndHeir = NULL;
    list.ForEach([&hwndHeir](HWND hwndOther) {
        if (hwndHeir == NULL && IsWindow(hwndOther))
            hwndHeir = hwndOther;
    });
    if (bWasOwner && hwndHeir != NULL)
        PostMessageW(hwndHeir, WM_APP_HOOK_TAKEOVER, 0, 0);
    list.RemoveAll();
}
