#include "tests/res/ResourceSets.h"

namespace {

const void* FindData(HMODULE hModule, LPCWSTR pszType, LPCWSTR pszName, LANGID langId)
{
    HRSRC hInfo = FindResourceExW(hModule, pszType, pszName, langId);
    return hInfo != NULL ? LockResource(LoadResource(hModule, hInfo)) : NULL;
}

BOOL CALLBACK AddBlock(HMODULE, LPCWSTR, LPWSTR pszName, LONG_PTR lParam)
{
    if (IS_INTRESOURCE(pszName))
        reinterpret_cast<std::vector<WORD>*>(lParam)->push_back((WORD)(ULONG_PTR)pszName);
    return TRUE;
}

} // namespace

std::vector<std::wstring> StringBlock(HMODULE hModule, WORD wBlock, LANGID langId)
{
    // A block holds sixteen counted strings, each its length and then its characters.
    const auto* pch =
        static_cast<const wchar_t*>(FindData(hModule, RT_STRING, MAKEINTRESOURCEW(wBlock), langId));
    std::vector<std::wstring> strs;
    for (int i = 0; pch != NULL && i < 16; i++) {
        strs.emplace_back(pch + 1, *pch);
        pch += 1 + *pch;
    }
    return strs;
}

std::vector<WORD> StringBlocks(HMODULE hModule)
{
    std::vector<WORD> blocks;
    EnumResourceNamesW(hModule, RT_STRING, AddBlock, reinterpret_cast<LONG_PTR>(&blocks));
    return blocks;
}

HMENU LoadMenuIn(HMODULE hModule, UINT uId, LANGID langId)
{
    const void* pData = FindData(hModule, RT_MENU, MAKEINTRESOURCEW(uId), langId);
    return pData != NULL ? LoadMenuIndirectW(pData) : NULL;
}

std::vector<MenuItem> ReadMenu(HMENU hMenu)
{
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(hMenu); i++) {
        wchar_t szText[128] = L"";
        MENUITEMINFOW mii = {};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        mii.dwTypeData = szText;
        mii.cch = 128;
        GetMenuItemInfoW(hMenu, i, TRUE, &mii);
        MenuItem item;
        item.uId = mii.hSubMenu != NULL ? 0 : mii.wID;
        item.strText = szText;
        if (mii.hSubMenu != NULL)
            item.items = ReadMenu(mii.hSubMenu);
        items.push_back(item);
    }
    return items;
}
