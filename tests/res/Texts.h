// What a user reads, looked at as a translator's reviewer would: which script it is written in,
// its menu key, and whether it fits the control that shows it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

const LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
const LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

// Kana, CJK ideographs and punctuation, full-width forms.
bool HasJapanese(const std::wstring& str);
// The upper-cased letter after a single '&', or 0 when the text has none.
wchar_t Mnemonic(const std::wstring& str);
// The texts among strs that share a menu key with another one.
std::vector<std::wstring> SharedMnemonics(const std::vector<std::wstring>& strs);

// Why the control's text does not fit inside it in the control's own font (the sizes in
// pixels), or empty when it fits or the control shows no text.
std::wstring WhyClipped(HWND hwndControl);

struct ShownControl {
    int nId = 0;
    std::wstring strText;
    std::vector<std::wstring> items;  // a list's items
    std::wstring strClipped;          // from WhyClipped, for the items of a list too
};

// Every child control of a dialog as it shows now.
std::vector<ShownControl> ReadControls(HWND hDlg);

// What is wrong with how a dialog shows its controls now, one line each: a control reaching out
// of the dialog's client area, two controls covering each other (a group box holds the controls
// inside it and crosses none), a text that does not fit its control. Empty when nothing is.
std::vector<std::wstring> LayoutFaults(HWND hDlg);
// The same for the dialog the platform makes from the template of dialog uId in one language.
std::vector<std::wstring> TemplateLayoutFaults(HMODULE hModule, UINT uId, LANGID langId);

// The Japanese set's opacity label has the width its layout gives it, made for the Japanese
// system font: IPA P Gothic, which stands in for that font under Wine here, writes "100%" a few
// pixels wider. That one clipping is told apart from the others.
bool StandInFontClip(const std::wstring& strFault);
