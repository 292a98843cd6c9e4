#include "copies/Hotkeys.h"

#include <string>
#include <vector>

#include "copies/Plural.h"
#include "dialogs/DlgBase.h"
#include "gauge/ModulePath.h"
#include "gauge/View.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"
#include "res/resource.h"
#include "window/Layout.h"

namespace {

// The hotkey identifiers are the slots counted from here.
const int kFirstChordId = 1;
// Wine ignores it; Windows then repeats no held chord.
const UINT kNoRepeat = 0x4000;
// Wine answers a thread that asks again within 50 ms from its cache, which would keep a key
// that was let go down for as long as the polls go on.
const UINT kPollMilliseconds = 100;

struct ChordHolding {
    bool bRegistered;
    unsigned uRefusedTold;    // slots already named to the user in this run
    CChordLatch latch;
};
ChordHolding g_holding = {};

void RegisterChords(HWND hwnd)
{
    unsigned uRefused = 0;
    for (int i = 0; i < kChordSlots; i++) {
        const HotkeyChord chord = g_view.m_chords[i];
        if (chord.vk != 0 && !RegisterHotKey(hwnd, kFirstChordId + i, chord.fsModifiers | kNoRepeat, chord.vk))
            uRefused |= 1u << i;
    }
    g_holding.bRegistered = true;
    const unsigned uNew = uRefused & ~g_holding.uRefusedTold;
    g_holding.uRefusedTold |= uRefused;
    // Told once the window is up, outside of whatever gave this copy the hook.
    if (uNew != 0)
        PostMessageW(hwnd, WM_APP_CHORDS_REFUSED, uNew, 0);
}

void UnregisterChords(HWND hwnd)
{
    for (int i = 0; i < kChordSlots; i++)
        UnregisterHotKey(hwnd, kFirstChordId + i);
    g_holding.bRegistered = false;
    KillTimer(hwnd, kChordTimer);
    g_holding.latch = CChordLatch();
}

struct ShownGauge {
    HWND hwnd;
    POINT ptCentre;
};

// This copy and every listed one that is shown and answers, with their centres.
std::vector<ShownGauge> ShownGauges(HWND hwnd)
{
    std::vector<ShownGauge> gauges;
    if (IsWindowVisible(hwnd))
        gauges.push_back({ hwnd, CentreOnScreen(hwnd) });
    g_plural.m_list.ForEach([&gauges](HWND hwndOther) {
        DWORD_PTR dwCentre = 0;
        if (IsWindowVisible(hwndOther)
            && SendMessageTimeoutW(hwndOther, WM_APP_CENTRE_QUERY, 0, 0, SMTO_ABORTIFHUNG, 500, &dwCentre) != 0)
            gauges.push_back({ hwndOther, UnpackCursorPos((LPARAM)dwCentre) });
    });
    return gauges;
}

void GiveNearest(HWND hwnd, WORD wCommand)
{
    const std::vector<ShownGauge> gauges = ShownGauges(hwnd);
    std::vector<POINT> centres;
    for (const ShownGauge& g : gauges)
        centres.push_back(g.ptCentre);
    POINT ptCursor = { 0, 0 };
    GetCursorPos(&ptCursor);
    const int i = NearestPoint(centres.data(), (int)centres.size(), ptCursor);
    if (i >= 0)
        PostMessageW(gauges[i].hwnd, WM_COMMAND, wCommand, 0);
}

// Every copy hides while any is shown; else every copy shows.
void HideOrShowAll(HWND hwnd)
{
    bool bAnyShown = IsWindowVisible(hwnd) != FALSE;
    g_plural.m_list.ForEach([&bAnyShown](HWND hwndOther) { bAnyShown = bAnyShown || IsWindowVisible(hwndOther); });
    const WPARAM wCommand = bAnyShown ? ID_HIDE : ID_SHOW;
    PostMessageW(hwnd, WM_COMMAND, wCommand, 0);
    g_plural.m_list.ForEach([wCommand](HWND hwndOther) { PostMessageW(hwndOther, WM_COMMAND, wCommand, 0); });
}

std::wstring FileNameOf(const std::wstring& strPath)
{
    return strPath.substr(strPath.find_last_of(L'\\') + 1);
}

} // namespace

void FollowHookWithChords(HWND hwnd)
{
    const bool bOwner = g_hookMouse.Owner() == hwnd;
    if (bOwner && !g_holding.bRegistered)
        RegisterChords(hwnd);
    else if (!bOwner && g_holding.bRegistered)
        UnregisterChords(hwnd);
}

void OnHotKey(HWND hwnd, WPARAM wId)
{
    const int nSlot = (int)wId - kFirstChordId;
    if (nSlot < 0 || nSlot >= kChordSlots || !g_holding.latch.Pressed(nSlot))
        return;
    SetTimer(hwnd, kChordTimer, kPollMilliseconds, NULL);
    if (nSlot == kChordShow)
        HideOrShowAll(hwnd);
    else
        GiveNearest(hwnd, ChordSlotOf(nSlot).wCommand);
}

void OnChordTimer(HWND hwnd)
{
    for (int i = 0; i < kChordSlots; i++)
        if (g_holding.latch.Held(i))
            g_holding.latch.Polled(i, GetAsyncKeyState((int)g_view.m_chords[i].vk) < 0);
    if (!g_holding.latch.AnyHeld())
        KillTimer(hwnd, kChordTimer);
}

LRESULT PackedCentreOnScreen(HWND hwnd)
{
    return PackCursorPos(CentreOnScreen(hwnd));
}

std::wstring ChordsRefusedText(WPARAM uSlots)
{
    const std::wstring strIni = FileNameOf(IniPathFor(ModuleFilePath()));
    const DWORD_PTR args[] = { (DWORD_PTR)strIni.c_str() };
    wchar_t szText[256] = L"";
    FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, LoadText(IDS_CHORD_REFUSED).c_str(), 0, 0,
                   szText, 256, (va_list*)args);
    std::wstring strText = szText;
    for (int i = 0; i < kChordSlots; i++)
        if ((uSlots & (1u << i)) != 0)
            strText += L"\r\n" + FormatChord(g_view.m_chords[i]) + L"  (" + ChordSlotOf(i).pszKey + L"=)";
    return strText;
}
