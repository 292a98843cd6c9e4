#include "tests/res/DialogTemplate.h"

namespace {

// Reads a DLGTEMPLATEEX, the form DIALOGEX produces.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE* pData) : m_pStart(pData), m_p(pData) {}

    DialogTemplate Read()
    {
        DialogTemplate dlg;
        if (Word() != 1 || Word() != 0xFFFF)
            return dlg;
        Dword();  // help id
        Dword();  // extended style
        dlg.dwStyle = Dword();
        const WORD nItems = Word();
        Word();  // x
        Word();  // y
        dlg.cx = static_cast<short>(Word());
        dlg.cy = static_cast<short>(Word());
        SzOrOrd();  // menu
        SzOrOrd();  // class
        dlg.strCaption = SzOrOrd();
        if (dlg.dwStyle & (DS_SETFONT | DS_SHELLFONT)) {
            dlg.wPointSize = Word();
            Word();  // weight
            Word();  // italic, charset
            dlg.strFace = SzOrOrd();
        }
        for (WORD i = 0; i < nItems; ++i)
            dlg.items.push_back(Item());
        return dlg;
    }

private:
    WORD Word()
    {
        WORD w;
        memcpy(&w, m_p, sizeof(w));
        m_p += sizeof(w);
        return w;
    }
    DWORD Dword()
    {
        DWORD dw;
        memcpy(&dw, m_p, sizeof(dw));
        m_p += sizeof(dw);
        return dw;
    }
    std::wstring SzOrOrd()
    {
        const WORD wFirst = Word();
        if (wFirst == 0xFFFF)
            return L"#" + std::to_wstring(Word());
        std::wstring str;
        for (WORD w = wFirst; w; w = Word())
            str += static_cast<wchar_t>(w);
        return str;
    }
    std::wstring ClassName()
    {
        const std::wstring str = SzOrOrd();
        const struct { const wchar_t* pszAtom; const wchar_t* pszName; } atoms[] = {
            { L"#128", L"Button" }, { L"#129", L"Edit" }, { L"#130", L"Static" },
            { L"#131", L"ListBox" }, { L"#132", L"ScrollBar" }, { L"#133", L"ComboBox" },
        };
        for (const auto& atom : atoms) {
            if (str == atom.pszAtom)
                return atom.pszName;
        }
        return str;
    }
    DialogItem Item()
    {
        m_p = m_pStart + ((m_p - m_pStart + 3) & ~3);
        DialogItem item;
        Dword();  // help id
        Dword();  // extended style
        item.dwStyle = Dword();
        item.x = static_cast<short>(Word());
        item.y = static_cast<short>(Word());
        item.cx = static_cast<short>(Word());
        item.cy = static_cast<short>(Word());
        item.dwId = Dword();
        item.strClass = ClassName();
        item.strText = SzOrOrd();
        m_p += Word();  // creation data
        return item;
    }

    const BYTE* m_pStart;
    const BYTE* m_p;
};

DialogTemplate ReadFound(HMODULE hModule, HRSRC hInfo)
{
    if (hInfo == NULL)
        return DialogTemplate();
    const auto* pData = static_cast<const BYTE*>(LockResource(LoadResource(hModule, hInfo)));
    return pData != NULL ? TemplateReader(pData).Read() : DialogTemplate();
}

} // namespace

DialogTemplate ReadDialogTemplate(HMODULE hModule, UINT uId, LANGID langId)
{
    return ReadFound(hModule, FindResourceExW(hModule, RT_DIALOG, MAKEINTRESOURCEW(uId), langId));
}

DialogTemplate ReadDialogTemplate(HMODULE hModule, UINT uId)
{
    return ReadFound(hModule, FindResourceW(hModule, MAKEINTRESOURCEW(uId), RT_DIALOG));
}

// Class names are case-insensitive; a template may spell them either way.
bool SameClass(const std::wstring& strClass, const wchar_t* pszClass)
{
    return _wcsicmp(strClass.c_str(), pszClass) == 0;
}

