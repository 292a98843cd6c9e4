// Dialog templates read back from a program's resources, in the form DIALOGEX produces.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DialogItem {
    DWORD dwStyle;
    DWORD dwId;
    short x, y, cx, cy;
    std::wstring strClass;
    std::wstring strText;  // an ordinal, such as an icon id, reads "#150"
};

struct DialogTemplate {
    DWORD dwStyle = 0;
    short cx = 0, cy = 0;
    std::wstring strCaption;
    WORD wPointSize = 0;
    std::wstring strFace;
    std::vector<DialogItem> items;
};

// The template of dialog uId in one language; empty (no items, no caption) when there is none.
DialogTemplate ReadDialogTemplate(HMODULE hModule, UINT uId, LANGID langId);
// The template the platform's loader picks for the user interface language.
DialogTemplate ReadDialogTemplate(HMODULE hModule, UINT uId);

// Class names are case-insensitive; a template may spell them either way.
bool SameClass(const std::wstring& strClass, const wchar_t* pszClass);
