#include "tests/support/OwnedWindow.h"

namespace {

struct Search {
    HWND hwndOwner;
    const wchar_t* pszClass;
    bool bShownOnly;
    HWND hwndFound;
};

BOOL CALLBACK Match(HWND hwnd, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    wchar_t szClass[64] = {};
    GetClassNameW(hwnd, szClass, 64);
    if (lstrcmpW(szClass, search.pszClass) != 0 || GetWindow(hwnd, GW_OWNER) != search.hwndOwner
        || (search.bShownOnly && !IsWindowVisible(hwnd)))
        return TRUE;
    search.hwndFound = hwnd;
    return FALSE;
}

} // namespace

HWND OwnedWindow(HWND hwndOwner, const wchar_t* pszClass, bool bShownOnly)
{
    Search search = { hwndOwner, pszClass, bShownOnly, NULL };
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.hwndFound;
}
