#include "gauge/ModulePath.h"

#include <windows.h>

std::wstring ModuleFilePath()
{
    std::wstring str(MAX_PATH, L'\0');
    for (;;) {
        const DWORD cch = GetModuleFileNameW(NULL, &str[0], (DWORD)str.size());
        if (cch == 0)
            return std::wstring();
        // A full buffer means the path may have been cut: grow and ask again.
        if (cch < str.size()) {
            str.resize(cch);
            return str;
        }
        str.resize(str.size() * 2);
    }
}

std::wstring IniPathFor(const std::wstring& strProgram)
{
    const size_t iName = strProgram.find_last_of(L"\\/:");
    const size_t iDot = strProgram.find_last_of(L'.');
    const bool bHasExt = iDot != std::wstring::npos && (iName == std::wstring::npos || iDot > iName);
    return (bHasExt ? strProgram.substr(0, iDot) : strProgram) + L".ini";
}
