#include "tests/res/Texts.h"

#include "res/resource.h"

#include <cwctype>
#include <map>

namespace {

// Room the platform's controls keep beside their text, in pixels at 96 DPI: a push button's
// edges and focus frame; the box and gap before a check box's or radio button's text; a group
// box's caption inset at the left and the gap before its frame at the right; a list's
// drop-down arrow with the edges and padding around the selected item.
const int kPushRoom = 8;
const int kBoxRoom = 18;
const int kGroupRoom = 14;
const int kListPadding = 8;

std::wstring ClassOf(HWND hwnd)
{
    wchar_t szClass[64] = {};
    GetClassNameW(hwnd, szClass, 64);
    return szClass;
}

std::wstring TextOf(HWND hwnd)
{
    std::wstring str(GetWindowTextLengthW(hwnd) + 1, L'\0');
    str.resize(GetWindowTextW(hwnd, &str[0], (int)str.size()));
    return str;
}

std::vector<std::wstring> ListItems(HWND hwndList)
{
    std::vector<std::wstring> items;
    const int nCount = (int)SendMessageW(hwndList, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; i++) {
        std::wstring str(SendMessageW(hwndList, CB_GETLBTEXTLEN, i, 0) + 1, L'\0');
        str.resize(SendMessageW(hwndList, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&str[0])));
        items.push_back(str);
    }
    return items;
}

SIZE TextExtent(HWND hwnd, const std::wstring& str, bool bNoPrefix)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ hfontOld = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    RECT rc = { 0, 0, 0, 0 };
    const UINT uFormat = DT_CALCRECT | DT_SINGLELINE | (bNoPrefix ? DT_NOPREFIX : 0);
    DrawTextW(hdc, str.c_str(), (int)str.size(), &rc, uFormat);
    SelectObject(hdc, hfontOld);
    ReleaseDC(hwnd, hdc);
    return { rc.right - rc.left, rc.bottom - rc.top };
}

// The room a control keeps for its text across and down; cx 0 when it shows no text.
SIZE TextRoom(HWND hwnd, const RECT& rc)
{
    const LONG lStyle = GetWindowLongW(hwnd, GWL_STYLE);
    const std::wstring strClass = ClassOf(hwnd);
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    if (_wcsicmp(strClass.c_str(), L"Static") == 0) {
        const LONG lType = lStyle & SS_TYPEMASK;
        const bool bText = lType == SS_LEFT || lType == SS_RIGHT || lType == SS_CENTER || lType == SS_SIMPLE
            || lType == SS_LEFTNOWORDWRAP;
        return { bText ? cx : 0, cy };
    }
    if (_wcsicmp(strClass.c_str(), L"Button") != 0 || (lStyle & (BS_ICON | BS_BITMAP)) != 0)
        return { 0, 0 };
    switch (lStyle & BS_TYPEMASK) {
    case BS_GROUPBOX:
        return { cx - kGroupRoom, cy };
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
        if ((lStyle & BS_PUSHLIKE) == 0)
            return { cx - kBoxRoom, cy };
        break;
    }
    return { cx - kPushRoom, cy - 4 };
}

std::wstring Clipped(const std::wstring& str, SIZE size, SIZE room)
{
    if (size.cx <= room.cx && size.cy <= room.cy)
        return std::wstring();
    return L"\"" + str + L"\" needs " + std::to_wstring(size.cx) + L"x" + std::to_wstring(size.cy)
        + L" px, has " + std::to_wstring(room.cx) + L"x" + std::to_wstring(room.cy);
}

} // namespace

bool HasJapanese(const std::wstring& str)
{
    for (wchar_t ch : str) {
        if ((ch >= 0x3000 && ch <= 0x30FF) || (ch >= 0x31F0 && ch <= 0x31FF)
            || (ch >= 0x3400 && ch <= 0x4DBF) || (ch >= 0x4E00 && ch <= 0x9FFF)
            || (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF00 && ch <= 0xFFEF))
            return true;
    }
    return false;
}

wchar_t Mnemonic(const std::wstring& str)
{
    for (size_t i = 0; i + 1 < str.size(); i++) {
        if (str[i] != L'&')
            continue;
        if (str[i + 1] != L'&')
            return (wchar_t)towupper(str[i + 1]);
        i++;
    }
    return 0;
}

std::vector<std::wstring> SharedMnemonics(const std::vector<std::wstring>& strs)
{
    std::map<wchar_t, std::vector<std::wstring>> byKey;
    for (const std::wstring& str : strs)
        if (const wchar_t ch = Mnemonic(str))
            byKey[ch].push_back(str);
    std::vector<std::wstring> shared;
    for (const auto& key : byKey)
        if (key.second.size() > 1)
            shared.insert(shared.end(), key.second.begin(), key.second.end());
    return shared;
}

std::wstring WhyClipped(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    if (_wcsicmp(ClassOf(hwnd).c_str(), L"ComboBox") == 0) {
        const SIZE room = { rc.right - GetSystemMetrics(SM_CXVSCROLL) - kListPadding, rc.bottom };
        for (const std::wstring& str : ListItems(hwnd))
            if (std::wstring strWhy = Clipped(str, TextExtent(hwnd, str, true), room); !strWhy.empty())
                return strWhy;
        return std::wstring();
    }
    const SIZE room = TextRoom(hwnd, rc);
    const std::wstring str = TextOf(hwnd);
    if (room.cx == 0 || str.empty())
        return std::wstring();
    const bool bNoPrefix = _wcsicmp(ClassOf(hwnd).c_str(), L"Static") == 0
        && (GetWindowLongW(hwnd, GWL_STYLE) & SS_NOPREFIX) != 0;
    return Clipped(str, TextExtent(hwnd, str, bNoPrefix), room);
}

std::vector<ShownControl> ReadControls(HWND hDlg)
{
    std::vector<ShownControl> controls;
    for (HWND hwnd = GetWindow(hDlg, GW_CHILD); hwnd != NULL; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        ShownControl control;
        control.nId = GetDlgCtrlID(hwnd);
        control.strText = TextOf(hwnd);
        if (_wcsicmp(ClassOf(hwnd).c_str(), L"ComboBox") == 0)
            control.items = ListItems(hwnd);
        control.strClipped = WhyClipped(hwnd);
        controls.push_back(control);
    }
    return controls;
}

namespace {

struct Placed {
    int nId;
    RECT rc;       // in the dialog's client coordinates
    bool bGroup;
};

std::vector<Placed> PlacedControls(HWND hDlg)
{
    std::vector<Placed> placed;
    for (HWND hwnd = GetWindow(hDlg, GW_CHILD); hwnd != NULL; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        Placed control = { GetDlgCtrlID(hwnd), {}, false };
        GetWindowRect(hwnd, &control.rc);
        MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&control.rc), 2);
        control.bGroup = _wcsicmp(ClassOf(hwnd).c_str(), L"Button") == 0
            && (GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
        placed.push_back(control);
    }
    return placed;
}

bool Holds(const RECT& rcOuter, const RECT& rcInner)
{
    return rcInner.left >= rcOuter.left && rcInner.top >= rcOuter.top && rcInner.right <= rcOuter.right
        && rcInner.bottom <= rcOuter.bottom;
}

// Why a drop-down list's dropped part cannot show all its items at once; empty when it can.
std::wstring WhyListScrolls(HWND hwnd)
{
    if (_wcsicmp(ClassOf(hwnd).c_str(), L"ComboBox") != 0)
        return std::wstring();
    const int nCount = (int)SendMessageW(hwnd, CB_GETCOUNT, 0, 0);
    RECT rcDropped, rcField;
    if (nCount <= 0 || !SendMessageW(hwnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rcDropped))
        || !GetWindowRect(hwnd, &rcField))
        return std::wstring();
    const int cyItems = nCount * (int)SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0);
    const int cyList = (rcDropped.bottom - rcDropped.top) - (rcField.bottom - rcField.top);
    if (cyList >= cyItems)
        return std::wstring();
    return std::to_wstring(nCount) + L" items need " + std::to_wstring(cyItems) + L" px, the list has "
        + std::to_wstring(cyList);
}

std::wstring Named(const Placed& control)
{
    return L"control " + std::to_wstring(control.nId);
}

} // namespace

std::vector<std::wstring> LayoutFaults(HWND hDlg)
{
    std::vector<std::wstring> faults;
    RECT rcClient;
    GetClientRect(hDlg, &rcClient);
    const std::vector<Placed> placed = PlacedControls(hDlg);
    for (size_t i = 0; i < placed.size(); i++) {
        const Placed& a = placed[i];
        if (!Holds(rcClient, a.rc))
            faults.push_back(Named(a) + L" reaches out of the dialog");
        for (size_t j = i + 1; j < placed.size(); j++) {
            const Placed& b = placed[j];
            RECT rcBoth;
            if (!IntersectRect(&rcBoth, &a.rc, &b.rc))
                continue;
            const bool bHeld = (a.bGroup && !b.bGroup && Holds(a.rc, b.rc)) || (b.bGroup && !a.bGroup && Holds(b.rc, a.rc));
            if (!bHeld)
                faults.push_back(Named(a) + L" and " + Named(b) + L" cover each other");
        }
    }
    for (HWND hwnd = GetWindow(hDlg, GW_CHILD); hwnd != NULL; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        const std::wstring strControl = L"control " + std::to_wstring(GetDlgCtrlID(hwnd));
        if (std::wstring strWhy = WhyClipped(hwnd); !strWhy.empty())
            faults.push_back(strControl + L": " + strWhy);
        if (std::wstring strWhy = WhyListScrolls(hwnd); !strWhy.empty())
            faults.push_back(strControl + L": " + strWhy);
    }
    return faults;
}

namespace {

// A dialog made only to be looked at: the platform's own handling of every message.
INT_PTR CALLBACK LayoutOnlyProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

} // namespace

std::vector<std::wstring> TemplateLayoutFaults(HMODULE hModule, UINT uId, LANGID langId)
{
    const HRSRC hrsrc = FindResourceExW(hModule, RT_DIALOG, MAKEINTRESOURCEW(uId), langId);
    const auto* pTemplate =
        hrsrc != NULL ? static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(hModule, hrsrc))) : nullptr;
    HWND hDlg = pTemplate != nullptr ? CreateDialogIndirectParamW(hModule, pTemplate, NULL, LayoutOnlyProc, 0) : NULL;
    if (hDlg == NULL)
        return { L"no dialog made from the template" };
    std::vector<std::wstring> faults = LayoutFaults(hDlg);
    DestroyWindow(hDlg);
    return faults;
}

bool StandInFontClip(const std::wstring& strFault)
{
    return strFault.rfind(L"control " + std::to_wstring(IDC_ALPHA_LABEL) + L": \"100%\"", 0) == 0;
}
