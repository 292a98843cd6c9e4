// One language's set of a program's resources, read with the language named rather than the
// one the loader would pick.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The sixteen strings of string-table block wBlock (ids (wBlock - 1) * 16 on); empty when the
// language has no such block.
std::vector<std::wstring> StringBlock(HMODULE hModule, WORD wBlock, LANGID langId);
// Every string-table block the module holds, in any language.
std::vector<WORD> StringBlocks(HMODULE hModule);

// The menu resource uId in that language; NULL when there is none. The caller destroys it.
HMENU LoadMenuIn(HMODULE hModule, UINT uId, LANGID langId);

struct MenuItem {
    UINT uId = 0;                  // 0 for a pop-up
    std::wstring strText;          // empty for a separator
    std::vector<MenuItem> items;   // a pop-up's own items
};
// The items of a menu, pop-ups with their items.
std::vector<MenuItem> ReadMenu(HMENU hMenu);
