// The program as a user with an English (or any non-Japanese) user interface language sees
// it: the settings dialog, the about box, the colour chooser, both menus and the tray
// tooltips speak English, and no control clips its text. ctest runs this under en_US.UTF-8.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DlgBase.h"
#include "gauge/View.h"
#include "res/resource.h"
#include "tests/app/TrayRecorder.h"
#include "tests/dialogs/ChooserDriver.h"
#include "tests/dialogs/SetteiFixture.h"
#include "tests/res/ResourceSets.h"
#include "tests/res/Texts.h"

namespace {

// Fixture for the tests below. SetteiDialogTest brings the windows they work on, and this class
// adds the language check before each test and the helpers that read a dialog's controls and a
// window's caption.
class EnglishUi : public SetteiDialogTest {
protected:
    void SetUp() override
    {
        // PRIMARYLANGID drops the sublanguage, so any kind of Japanese is refused. A fatal failure
        // in SetUp keeps the test body from running, so a wrong locale gives this one message
        // instead of a failure per text.
        ASSERT_NE(LANG_JAPANESE, PRIMARYLANGID(GetUserDefaultUILanguage()))
            << "the English set shows for any other language: run under en_US.UTF-8";
    }

    // Every control's text and list items in English, nothing clipped, no menu key twice.
    static void ExpectEnglishControls(HWND hDlg)
    {
        // Gathered over the whole dialog, because a menu key clashes with a key on any other
        // control, not just on a neighbour.
        std::vector<std::wstring> texts;
        for (const ShownControl& control : ReadControls(hDlg)) {
            SCOPED_TRACE(testing::Message() << "control " << control.nId);
            EXPECT_FALSE(HasJapanese(control.strText)) << control.strText;
            for (const std::wstring& strItem : control.items)
                EXPECT_FALSE(HasJapanese(strItem)) << strItem;
            EXPECT_EQ(L"", control.strClipped);
            texts.push_back(control.strText);
        }
        EXPECT_TRUE(SharedMnemonics(texts).empty());
    }

    static std::wstring Caption(HWND hwnd)
    {
        // Zeroed first, so that a window without a caption, or a failed read, gives an empty
        // string. A longer caption is cut at 127 characters.
        wchar_t sz[128] = {};
        GetWindowTextW(hwnd, sz, 128);
        return sz;
    }
};

// The about box runs its own modal loop: a timer inside it looks at the box, then ends it.
HWND s_hwndAboutOwner = NULL;
// Handed over in statics because a timer callback gets no pointer from its caller: the test sets
// the owner, LookAtAbout leaves the caption here. The test clears it first, so empty afterwards
// means the box was never seen.
std::wstring s_strAboutCaption;

// Takes a visible window owned by the gauge for the about box. TRUE goes on to the thread's next
// window, FALSE ends the search with the handle stored through lParam.
BOOL CALLBACK FindAbout(HWND hwnd, LPARAM lParam)
{
    if (GetWindow(hwnd, GW_OWNER) != s_hwndAboutOwner || !IsWindowVisible(hwnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

// Runs on each tick until the box is up, then stops its own timer, checks the box once and closes
// it.
void CALLBACK LookAtAbout(HWND, UINT, UINT_PTR idTimer, DWORD)
{
    HWND hDlg = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindAbout, reinterpret_cast<LPARAM>(&hDlg));
    // The box is not shown yet. The timer is left running, so the next tick looks again.
    if (hDlg == NULL)
        return;
    KillTimer(NULL, idTimer);
    wchar_t sz[128] = {};
    GetWindowTextW(hDlg, sz, 128);
    s_strAboutCaption = sz;
    const std::vector<ShownControl> controls = ReadControls(hDlg);
    // EXPECT and not ASSERT: an early return would skip the closing message below, and with the
    // timer already stopped nothing here would end the modal loop.
    EXPECT_EQ(3u, controls.size()) << "icon, name and version, OK";
    for (const ShownControl& control : controls) {
        EXPECT_FALSE(HasJapanese(control.strText)) << control.strText;
        EXPECT_EQ(L"", control.strClipped);
    }
    // Posted, not sent, so that the box closes from its own loop after this callback has returned.
    PostMessageW(hDlg, WM_COMMAND, IDOK, 0);
}

} // namespace

TEST_F(EnglishUi, SettingsDialogSpeaksEnglishAndClipsNoText)
{
    ASSERT_NE(nullptr, OpenDialog());
    EXPECT_FALSE(HasJapanese(Caption(m_hDlg))) << Caption(m_hDlg);
    // Each unit fills the decimals list its own way; radians offer the most items.
    for (int nUnit : { 0, 2, 1 }) {
        SCOPED_TRACE(testing::Message() << "unit " << nUnit);
        // The choice changes what the decimals list holds, so the controls are read afresh for
        // each unit.
        Select(IDC_MEASURE_KIND, nUnit);
        ExpectEnglishControls(m_hDlg);
        for (const std::wstring& strFault : LayoutFaults(m_hDlg))
            ADD_FAILURE() << strFault;
    }
}

TEST_F(EnglishUi, AboutBoxSpeaksEnglishAndClipsNoText)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    s_hwndAboutOwner = m_hwnd;
    s_strAboutCaption.clear();
    // Without a window the timer gets an id of its own choosing, and that returned id is what
    // KillTimer needs. The timer has to exist before the command, because SendMessageW comes back
    // only when the box has closed.
    const UINT_PTR idTimer = SetTimer(NULL, 0, 50, LookAtAbout);
    SendMessageW(m_hwnd, WM_COMMAND, IDM_ABOUT, 0);
    // Matters when the callback never found the box. Otherwise the timer is gone already and this
    // call does nothing.
    KillTimer(NULL, idTimer);
    EXPECT_FALSE(s_strAboutCaption.empty()) << "the box was seen";
    EXPECT_FALSE(HasJapanese(s_strAboutCaption)) << s_strAboutCaption;
}

TEST_F(EnglishUi, ColourChooserNamesEachElementInEnglish)
{
    ASSERT_NE(nullptr, OpenDialog());
    std::vector<std::wstring> captions;
    for (int nId : { IDC_COLOR_BACKGROUND, IDC_COLOR_SCALE, IDC_COLOR_VALUE, IDC_COLOR_TURN_FILL,
                     IDC_COLOR_TURN_FRAME, IDC_COLOR_SIZE_FILL, IDC_COLOR_SIZE_FRAME }) {
        std::wstring strCaption;
        // Set up before the click that opens the chooser. The lambda notes the caption and
        // cancels; strCaption is read only once Join has returned true.
        CChooserDriver driver(m_hDlg, [&strCaption](HWND hChooser) {
            strCaption = ChooserCaption(hChooser);
            PressChooserButton(hChooser, IDCANCEL);
        });
        Click(nId);
        ASSERT_TRUE(driver.Join()) << nId;
        EXPECT_FALSE(HasJapanese(strCaption)) << strCaption;
        const std::wstring strTitle = L" - Tessmar";
        // Length of the element's name in front of the 10 characters of the title: a caption of 15
        // leaves 5. A caption no longer than the title gives 0 and fails below, where a plain
        // subtraction would wrap around.
        const size_t nName = strCaption.size() > strTitle.size() ? strCaption.size() - strTitle.size() : 0;
        EXPECT_TRUE(nName > 0 && strCaption.substr(nName) == strTitle) << strCaption;
        for (const std::wstring& strOther : captions)
            EXPECT_NE(strOther, strCaption) << "each element has a name of its own";
        captions.push_back(strCaption);
    }
}

TEST_F(EnglishUi, MenusAsTheProgramLoadsThemSpeakEnglish)
{
    ASSERT_NE(nullptr, OpenGauge(""));
    // No language is passed, so the platform picks the set by the user's language, as it does for
    // the program.
    HMENU hMenu = LoadMenuW(g_hInst, MAKEINTRESOURCEW(IDR_POPUP));
    ASSERT_NE(nullptr, hMenu);
    const std::vector<MenuItem> menus = ReadMenu(hMenu);
    DestroyMenu(hMenu);
    ASSERT_EQ(2u, menus.size());
    // A stack of items still to look at, in place of recursion. The pointers stay good because
    // menus is not changed during the walk.
    std::vector<const MenuItem*> pending = { &menus[0], &menus[1] };
    while (!pending.empty()) {
        const MenuItem* pItem = pending.back();
        pending.pop_back();
        EXPECT_FALSE(HasJapanese(pItem->strText)) << pItem->strText;
        for (const MenuItem& item : pItem->items)
            pending.push_back(&item);
    }
}

TEST_F(EnglishUi, TrayTooltipsSpeakEnglish)
{
    // Has to stand before OpenGauge, or the icon calls made while the gauge opens would not be
    // recorded.
    CTrayRecorder recorder;
    ASSERT_NE(nullptr, OpenGauge(""));
    SendMessageW(m_hwnd, WM_COMMAND, ID_HIDE, 0);
    SendMessageW(m_hwnd, WM_COMMAND, ID_SHOW, 0);
    std::vector<std::wstring> tips;
    for (const NotifyCall& call : recorder.Calls()) {
        if (call.dwMessage != NIM_MODIFY)
            continue;
        EXPECT_FALSE(HasJapanese(call.strTip)) << call.strTip;
        // Position 0 means the tooltip begins with the program's name; a name further in, or none,
        // fails.
        EXPECT_EQ(0u, call.strTip.find(L"Tessmar")) << call.strTip;
        tips.push_back(call.strTip);
    }
    // Fatal, since the three entries are indexed below. Opening the gauge has to account for one
    // modify call, and hiding and showing it for one each.
    ASSERT_EQ(3u, tips.size()) << "added, hidden, shown";
    EXPECT_NE(tips[0], tips[1]) << "the hidden gauge has a tooltip of its own";
    EXPECT_EQ(tips[0], tips[2]);
}
