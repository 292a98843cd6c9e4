#include "gauge/Chords.h"

#include <cwctype>
#include <vector>

#include "res/resource.h"

namespace {

struct NamedKey {
    const wchar_t* pszName;
    UINT vk;
};

const NamedKey kModifiers[] = {
    { L"Ctrl", MOD_CONTROL }, { L"Alt", MOD_ALT }, { L"Shift", MOD_SHIFT }, { L"Win", MOD_WIN },
};

const NamedKey kNamedKeys[] = {
    { L"Space", VK_SPACE },   { L"Enter", VK_RETURN }, { L"Tab", VK_TAB },        { L"Insert", VK_INSERT },
    { L"Delete", VK_DELETE }, { L"Home", VK_HOME },    { L"End", VK_END },        { L"PageUp", VK_PRIOR },
    { L"PageDown", VK_NEXT }, { L"Left", VK_LEFT },    { L"Right", VK_RIGHT },    { L"Up", VK_UP },
    { L"Down", VK_DOWN },     { L"Pause", VK_PAUSE },
};

const ChordSlotInfo kSlots[kChordSlots] = {
    { L"HOTKEY_CENTRE", L"Ctrl+Alt+Shift+V", ID_CENTRE_TO_CURSOR },
    { L"HOTKEY_BASE", L"Ctrl+Alt+Shift+B", ID_BASE_TO_CURSOR },
    { L"HOTKEY_HOLD", L"Ctrl+Alt+Shift+H", ID_HOLD },
    { L"HOTKEY_COPY", L"Ctrl+Alt+Shift+C", ID_COPY_VALUE },
    { L"HOTKEY_SHOW", L"Ctrl+Alt+Shift+S", ID_SHOW },
};

std::wstring Trimmed(const std::wstring& str)
{
    size_t b = 0, e = str.size();
    while (b < e && std::iswspace(str[b]))
        b++;
    while (e > b && std::iswspace(str[e - 1]))
        e--;
    return str.substr(b, e - b);
}

std::vector<std::wstring> Parts(const std::wstring& str)
{
    std::vector<std::wstring> parts;
    size_t b = 0;
    for (;;) {
        const size_t e = str.find(L'+', b);
        parts.push_back(Trimmed(str.substr(b, e == std::wstring::npos ? std::wstring::npos : e - b)));
        if (e == std::wstring::npos)
            return parts;
        b = e + 1;
    }
}

bool SameName(const std::wstring& str, const wchar_t* pszName)
{
    return CompareStringOrdinal(str.c_str(), -1, pszName, -1, TRUE) == CSTR_EQUAL;
}

UINT ModifierOf(const std::wstring& str)
{
    for (const NamedKey& m : kModifiers)
        if (SameName(str, m.pszName))
            return m.vk;
    return 0;
}

UINT FunctionKeyOf(const std::wstring& str)
{
    if (str.size() < 2 || str.size() > 3 || std::towupper(str[0]) != L'F')
        return 0;
    int n = 0;
    for (size_t i = 1; i < str.size(); i++) {
        if (str[i] < L'0' || str[i] > L'9')
            return 0;
        n = n * 10 + (str[i] - L'0');
    }
    return str[1] != L'0' && n >= 1 && n <= 24 ? (UINT)(VK_F1 + n - 1) : 0;
}

UINT KeyOf(const std::wstring& str)
{
    if (str.size() == 1) {
        const wchar_t c = (wchar_t)std::towupper(str[0]);
        return (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ? (UINT)c : 0;
    }
    if (const UINT vk = FunctionKeyOf(str))
        return vk;
    for (const NamedKey& k : kNamedKeys)
        if (SameName(str, k.pszName))
            return k.vk;
    return 0;
}

std::wstring KeyName(UINT vk)
{
    if ((vk >= L'A' && vk <= L'Z') || (vk >= L'0' && vk <= L'9'))
        return std::wstring(1, (wchar_t)vk);
    if (vk >= VK_F1 && vk <= VK_F24)
        return L"F" + std::to_wstring(vk - VK_F1 + 1);
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == vk)
            return k.pszName;
    return L"";
}

} // namespace

bool ParseChord(const wchar_t* pszText, HotkeyChord& chord)
{
    const std::wstring strText = Trimmed(pszText);
    chord = { 0, 0 };
    if (strText.empty())
        return true;
    const std::vector<std::wstring> parts = Parts(strText);
    UINT fsModifiers = 0;
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        const UINT fs = ModifierOf(parts[i]);
        if (fs == 0 || (fsModifiers & fs) != 0)
            return false;
        fsModifiers |= fs;
    }
    const UINT vk = KeyOf(parts.back());
    if (vk == 0 || fsModifiers == 0)
        return false;
    chord = { fsModifiers, vk };
    return true;
}

std::wstring FormatChord(HotkeyChord chord)
{
    if (chord.vk == 0)
        return L"";
    std::wstring str;
    for (const NamedKey& m : kModifiers)
        if ((chord.fsModifiers & m.vk) != 0)
            str += std::wstring(m.pszName) + L"+";
    return str + KeyName(chord.vk);
}

const ChordSlotInfo& ChordSlotOf(int nSlot)
{
    return kSlots[nSlot];
}

std::wstring MenuTextWithChord(const std::wstring& strText, HotkeyChord chord)
{
    const std::wstring strItem = strText.substr(0, strText.find(L'\t'));
    return chord.vk == 0 ? strItem : strItem + L"\t" + FormatChord(chord);
}

bool CChordLatch::Pressed(int nSlot)
{
    if (Held(nSlot))
        return false;
    m_uHeld |= 1u << nSlot;
    return true;
}

void CChordLatch::Polled(int nSlot, bool bKeyDown)
{
    if (!bKeyDown)
        m_uHeld &= ~(1u << nSlot);
}

int NearestPoint(const POINT* pts, int nCount, POINT pt)
{
    int nNearest = -1;
    double dBest = 0.0;
    for (int i = 0; i < nCount; i++) {
        const double dx = (double)pts[i].x - pt.x, dy = (double)pts[i].y - pt.y;
        const double d = dx * dx + dy * dy;
        if (nNearest < 0 || d < dBest) {
            nNearest = i;
            dBest = d;
        }
    }
    return nNearest;
}
