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

void OnPluralMessage(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const HWND hwndOther = reinterpret_cast<HWND>(lParam);
    switch (wParam) {
    case 1:
        WelcomeNewcomer(hwnd, hwndOther);
        break;
    case 2:
        if (hwndOther != hwnd)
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
    // The release has cleared the hook's owner, so the first copy's Set installs it anew. It
    // gets the unlisting first, so by then its list holds exactly the copies that remain.
    if (bWasOwner && !list.IsEmpty() && list.First() != NULL)
        PostMessageW(list.First(), WM_APP_HOOK_TAKEOVER, 0, 0);
    list.RemoveAll();
}
