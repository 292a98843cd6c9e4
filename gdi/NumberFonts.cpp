#include "gdi/NumberFonts.h"

#include <algorithm>
#include <cstring>

CNumberFonts::CNumberFonts() : m_lfBase{} {}

CNumberFonts::~CNumberFonts()
{
    Release();
}

void CNumberFonts::Free(Held& held)
{
    if (held.hdc != NULL) {
        if (held.hfontOld != NULL)
            SelectObject(held.hdc, held.hfontOld);
        DeleteDC(held.hdc);
    }
    if (held.hfont != NULL)
        DeleteObject(held.hfont);
}

HFONT CNumberFonts::At(const LOGFONTW& lfBase, int nEscapement)
{
    LOGFONTW lf = lfBase;
    lf.lfEscapement = lf.lfOrientation = 0;
    if (std::memcmp(&lf, &m_lfBase, sizeof(lf)) != 0) {
        Release();
        m_lfBase = lf;
    }
    for (Held& held : m_held)
        if (held.nEscapement == nEscapement) {
            held.bUsed = true;
            return held.hfont;
        }
    lf.lfEscapement = lf.lfOrientation = nEscapement;
    Held held = { nEscapement, CreateFontIndirectW(&lf), NULL, NULL, true };
    if (held.hfont == NULL)
        return NULL;
    held.hdc = CreateCompatibleDC(NULL);
    if (held.hdc != NULL)
        held.hfontOld = SelectObject(held.hdc, held.hfont);
    m_held.push_back(held);
    return held.hfont;
}

void CNumberFonts::KeepOnlyUsed()
{
    for (Held& held : m_held)
        if (!held.bUsed)
            Free(held);
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(), [](const Held& held) { return !held.bUsed; }),
                 m_held.end());
    for (Held& held : m_held)
        held.bUsed = false;
}

void CNumberFonts::Release()
{
    for (Held& held : m_held)
        Free(held);
    m_held.clear();
    m_lfBase = {};
}
