#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "gauge/Chords.h"
#include "gauge/ModulePath.h"
#include "gauge/Settings.h"
#include "gauge/View.h"
#include "tests/support/Files.h"

namespace {

std::string Narrow(const std::wstring& str)
{
    return std::string(str.begin(), str.end());
}

const UINT kCAS = MOD_CONTROL | MOD_ALT | MOD_SHIFT;

std::string ChordSlotKeyA(int nSlot)
{
    return Narrow(ChordSlotOf(nSlot).pszKey);
}

TEST(ChordText, ParsesWhatTheUserWritesAndFormatsItCanonically)
{
    struct Row {
        const wchar_t* pszText;
        UINT fsModifiers;
        UINT vk;
        const wchar_t* pszCanonical;
    } rows[] = {
        { L"Ctrl+Alt+Shift+V", kCAS, 'V', L"Ctrl+Alt+Shift+V" },
        { L"shift+ctrl+alt+v", kCAS, 'V', L"Ctrl+Alt+Shift+V" },
        { L"  Ctrl + Alt +  B ", MOD_CONTROL | MOD_ALT, 'B', L"Ctrl+Alt+B" },
        { L"Win+7", MOD_WIN, '7', L"Win+7" },
        { L"Alt+0", MOD_ALT, '0', L"Alt+0" },
        { L"Ctrl+F1", MOD_CONTROL, VK_F1, L"Ctrl+F1" },
        { L"Ctrl+f24", MOD_CONTROL, VK_F24, L"Ctrl+F24" },
        { L"Shift+F10", MOD_SHIFT, VK_F10, L"Shift+F10" },
        { L"Ctrl+Win+PageUp", MOD_CONTROL | MOD_WIN, VK_PRIOR, L"Ctrl+Win+PageUp" },
        { L"Alt+space", MOD_ALT, VK_SPACE, L"Alt+Space" },
        { L"Ctrl+Shift+Delete", MOD_CONTROL | MOD_SHIFT, VK_DELETE, L"Ctrl+Shift+Delete" },
        { L"Ctrl+Pause", MOD_CONTROL, VK_PAUSE, L"Ctrl+Pause" },
    };
    for (const Row& row : rows) {
        HotkeyChord chord = { 99, 99 };
        ASSERT_TRUE(ParseChord(row.pszText, chord)) << Narrow(row.pszText);
        EXPECT_EQ(row.fsModifiers, chord.fsModifiers) << Narrow(row.pszText);
        EXPECT_EQ(row.vk, chord.vk) << Narrow(row.pszText);
        EXPECT_EQ(Narrow(row.pszCanonical), Narrow(FormatChord(chord)));
        HotkeyChord again = {};
        ASSERT_TRUE(ParseChord(FormatChord(chord).c_str(), again));
        EXPECT_TRUE(again.fsModifiers == chord.fsModifiers && again.vk == chord.vk)
            << "the written text reads back as the same chord";
    }
}

TEST(ChordText, EmptyIsOffAndTextThatIsNoChordIsRefused)
{
    for (const wchar_t* pszOff : { L"", L"   ", L"\t" }) {
        HotkeyChord chord = { kCAS, 'V' };
        EXPECT_TRUE(ParseChord(pszOff, chord));
        EXPECT_EQ(0u, chord.vk);
        EXPECT_EQ(L"", FormatChord(chord));
    }
    const wchar_t* const garbage[] = {
        L"V",                 // no modifier: it would take a key people type
        L"Ctrl+Alt",          // no key
        L"Ctrl+",             // empty key
        L"+V",                // empty modifier
        L"Ctrl++V",
        L"Ctrl+Ctrl+V",       // a modifier twice
        L"Ctrl+V+Alt",        // the key not last
        L"Ctrl+Alt+VV",
        L"Ctrl+F0", L"Ctrl+F25", L"Ctrl+F01", L"Ctrl+F1a",
        L"Hyper+V", L"Ctrl+Alt+Shift+Ä", L"Ctrl+!", L"Ctrl+Alt+Shift+V;", L"garbage",
    };
    for (const wchar_t* pszText : garbage) {
        HotkeyChord chord = { kCAS, 'V' };
        EXPECT_FALSE(ParseChord(pszText, chord)) << Narrow(pszText);
    }
}

TEST(ChordText, MenuItemsCarryTheChordAfterATab)
{
    const HotkeyChord chordB = { kCAS, 'B' };
    const HotkeyChord chordOff = { 0, 0 };
    EXPECT_EQ(L"&Base to Cursor\tCtrl+Alt+Shift+B", MenuTextWithChord(L"&Base to Cursor", chordB));
    EXPECT_EQ(L"&Base to Cursor\tCtrl+Alt+Shift+B", MenuTextWithChord(L"&Base to Cursor\tCtrl+Q", chordB));
    EXPECT_EQ(L"&Base to Cursor", MenuTextWithChord(L"&Base to Cursor\tCtrl+Alt+Shift+B", chordOff));
}

TEST(ChordLatch, AHeldChordActsOnceUntilItsKeyIsFoundUp)
{
    // Each step: a repeat of the chord (WM_HOTKEY) or a poll of its key, and what acts.
    struct Step {
        int nSlot;
        enum { Hotkey, KeyDown, KeyUp } what;
        bool bActs;
    } steps[] = {
        { kChordCopy, Step::Hotkey, true },     // first press acts
        { kChordCopy, Step::Hotkey, false },    // repeats of the held chord do not
        { kChordCopy, Step::KeyDown, false },
        { kChordCopy, Step::Hotkey, false },
        { kChordBase, Step::Hotkey, true },     // another chord is latched on its own
        { kChordCopy, Step::KeyUp, false },     // let go
        { kChordBase, Step::Hotkey, false },    // still held
        { kChordCopy, Step::Hotkey, true },     // pressed again: acts again
        { kChordBase, Step::KeyUp, false },
        { kChordBase, Step::Hotkey, true },
    };
    CChordLatch latch;
    int i = 0;
    for (const Step& step : steps) {
        if (step.what == Step::Hotkey)
            EXPECT_EQ(step.bActs, latch.Pressed(step.nSlot)) << "step " << i;
        else
            latch.Polled(step.nSlot, step.what == Step::KeyDown);
        i++;
    }
    EXPECT_TRUE(latch.AnyHeld());
    latch.Polled(kChordCopy, false);
    latch.Polled(kChordBase, false);
    EXPECT_FALSE(latch.AnyHeld()) << "nothing left to watch";
}

TEST(ChordTarget, TheNearestCentreWinsAndTheFirstOfEquals)
{
    const POINT centres[] = { { 300, 300 }, { 700, 300 }, { 500, 700 }, { 700, 300 } };
    struct Row {
        POINT pt;
        int nExpected;
    } rows[] = {
        { { 0, 0 }, 0 }, { { 499, 300 }, 0 }, { { 501, 300 }, 1 }, { { 700, 300 }, 1 },
        { { 500, 650 }, 2 }, { { -32000, 900 }, 0 }, { { 1279, 1023 }, 2 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.nExpected, NearestPoint(centres, 4, row.pt)) << row.pt.x << "," << row.pt.y;
    EXPECT_EQ(-1, NearestPoint(centres, 0, { 0, 0 }));
}

class ChordSettings : public ::testing::Test {
protected:
    void SetUp() override { m_strIni = IniPathFor(ModuleFilePath()); }
    void TearDown() override { DeleteFileW(m_strIni.c_str()); }
    void Load(const std::string& strBody)
    {
        WriteFileText(m_strIni, "[Tessmar]\r\n" + strBody);
        LoadSaveSettings(true);
    }
    std::wstring m_strIni;
};

TEST_F(ChordSettings, EachKeyReadsItsChordAndIsWrittenBackAfterTheArmKey)
{
    struct Row {
        const char* pszIni;         // one key's line; the others are missing
        int nSlot;
        const wchar_t* pszLoaded;   // the chord as loaded, formatted
        const char* pszWritten;
    } rows[] = {
        { "", kChordCentre, L"Ctrl+Alt+Shift+V", "Ctrl+Alt+Shift+V" },
        { "", kChordShow, L"Ctrl+Alt+Shift+S", "Ctrl+Alt+Shift+S" },
        { "HOTKEY_CENTRE=win+F7", kChordCentre, L"Win+F7", "Win+F7" },
        { "HOTKEY_BASE=", kChordBase, L"", "" },
        { "HOTKEY_HOLD=Ctrl+Ctrl", kChordHold, L"Ctrl+Alt+Shift+H", "Ctrl+Alt+Shift+H" },
        { "HOTKEY_COPY=Q", kChordCopy, L"Ctrl+Alt+Shift+C", "Ctrl+Alt+Shift+C" },
        { "HOTKEY_COPY=Alt+1", kChordCopy, L"Alt+1", "Alt+1" },
        { "HOTKEY_SHOW=  ", kChordShow, L"", "" },
    };
    for (const Row& row : rows) {
        Load(std::string(row.pszIni) + "\r\n");
        EXPECT_EQ(Narrow(row.pszLoaded), Narrow(FormatChord(g_view.m_chords[row.nSlot]))) << row.pszIni;
        DeleteFileW(m_strIni.c_str());
        LoadSaveSettings(false);
        EXPECT_EQ(row.pszWritten, IniValue(m_strIni, ChordSlotKeyA(row.nSlot).c_str())) << row.pszIni;
        const std::vector<std::string> lines = IniLines(m_strIni);
        ASSERT_EQ(48u, lines.size());
        EXPECT_EQ("ARM_F=0", lines[42]);
        EXPECT_EQ(0u, lines[43 + row.nSlot].find(ChordSlotKeyA(row.nSlot) + "=")) << "the keys in their order";
    }
}

TEST_F(ChordSettings, ATextTooLongForTheBufferIsNoChord)
{
    Load("HOTKEY_COPY=Ctrl+Q" + std::string(300, ' ') + "x\r\n");
    EXPECT_EQ("Ctrl+Alt+Shift+C", Narrow(FormatChord(g_view.m_chords[kChordCopy])));
}

} // namespace
