// The popup menu and its adjustments, on the menus of the built program (Tessmar.exe mapped as
// a data file), and the right click and geometry commands on the real window.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/About.h"
#include "app/PopupMenu.h"
#include "dialogs/DlgBase.h"
#include "dialogs/Settei.h"
#include "gauge/View.h"
#include "res/resource.h"
#include "tests/interact/InteractFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MenuProbe.h"

namespace {

const WORD kBaseCommands[] = { ID_BASE_UP, ID_BASE_DOWN, ID_BASE_LEFT, ID_BASE_RIGHT };

class Menus : public InteractTest {
protected:
    void SetUp() override
    {
        InteractTest::SetUp();
        m_hProgram = LoadLibraryExW((ExeDir() + L"\\Tessmar.exe").c_str(), NULL,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(nullptr, m_hProgram);
        m_hmenu = LoadMenuW(m_hProgram, MAKEINTRESOURCEW(IDR_POPUP));
        ASSERT_NE(nullptr, m_hmenu);
    }
    void TearDown() override
    {
        if (m_hmenu != NULL)
            DestroyMenu(m_hmenu);
        if (m_hProgram != NULL)
            FreeLibrary(m_hProgram);
        InteractTest::TearDown();
    }
    // A fresh copy of the menu, as each right click loads one.
    void Reload()
    {
        DestroyMenu(m_hmenu);
        m_hmenu = LoadMenuW(m_hProgram, MAKEINTRESOURCEW(IDR_POPUP));
    }
    HMENU Main() const { return GetSubMenu(m_hmenu, 0); }
    HMENU Bases() const { return GetSubMenu(m_hmenu, 1); }
    // The "基準(&D)" pop-up inside the main menu, wherever the removal of show or hide left it.
    HMENU NestedBases() const
    {
        for (int i = 0; i < GetMenuItemCount(Main()); i++)
            if (HMENU hsub = GetSubMenu(Main(), i))
                return hsub;
        return NULL;
    }

    static bool Has(HMENU hmenu, WORD wId) { return GetMenuState(hmenu, wId, MF_BYCOMMAND) != (UINT)-1; }
    static bool Greyed(HMENU hmenu, WORD wId) { return (GetMenuState(hmenu, wId, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    static bool Checked(HMENU hmenu, WORD wId) { return (GetMenuState(hmenu, wId, MF_BYCOMMAND) & MF_CHECKED) != 0; }

    HMODULE m_hProgram = NULL;
    HMENU m_hmenu = NULL;
};

// What the open popup menu of this thread held, read from inside its modal loop.
std::vector<UINT> s_seenIds;
bool s_bSeen = false;

void CALLBACK ProbeMenu(HWND, UINT, UINT_PTR idTimer, DWORD)
{
    HWND hwndMenu = OpenMenuWindow();
    if (hwndMenu == NULL)
        return;
    KillTimer(NULL, idTimer);
    HMENU hmenu = reinterpret_cast<HMENU>(SendMessageW(hwndMenu, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(hmenu); i++)
        s_seenIds.push_back(GetMenuItemID(hmenu, i));
    s_bSeen = true;
    EndMenu();
}

} // namespace

// The resource gives the default chords; the menu shows the ones the settings file gave.
TEST_F(Menus, TheChordsOfTheSettingsFileStandAfterATab)
{
    HotkeyChord saved[kChordSlots];
    std::copy(std::begin(g_view.m_chords), std::end(g_view.m_chords), saved);
    ASSERT_TRUE(ParseChord(L"Win+F7", g_view.m_chords[kChordBase]));
    ASSERT_TRUE(ParseChord(L"", g_view.m_chords[kChordHold]));
    ASSERT_TRUE(ParseChord(L"Alt+9", g_view.m_chords[kChordShow]));
    AdjustPopupMenu(m_hwnd, Main());
    std::copy(std::begin(saved), std::end(saved), g_view.m_chords);
    // What follows the tab, in either language.
    auto chordOf = [this](WORD wId) {
        wchar_t sz[128] = L"";
        GetMenuStringW(Main(), wId, sz, 128, MF_BYCOMMAND);
        const std::wstring str = sz;
        return str.find(L'\t') == std::wstring::npos ? L"(none)" : str.substr(str.find(L'\t') + 1);
    };
    EXPECT_EQ(L"Ctrl+Alt+Shift+V", chordOf(ID_CENTRE_TO_CURSOR));
    EXPECT_EQ(L"Win+F7", chordOf(ID_BASE_TO_CURSOR));
    EXPECT_EQ(L"(none)", chordOf(ID_HOLD)) << "a chord that is off shows none";
    EXPECT_EQ(L"Ctrl+Alt+Shift+C", chordOf(ID_COPY_VALUE));
    EXPECT_EQ(L"Alt+9", chordOf(ID_HIDE));
}

TEST_F(Menus, OnlyTheUsefulOneOfShowAndHideRemains)
{
    AdjustPopupMenu(m_hwnd, Main());
    EXPECT_FALSE(Has(Main(), ID_SHOW));
    EXPECT_TRUE(Has(Main(), ID_HIDE));

    ShowWindow(m_hwnd, SW_HIDE);
    Reload();
    AdjustPopupMenu(m_hwnd, Main());
    EXPECT_TRUE(Has(Main(), ID_SHOW));
    EXPECT_FALSE(Has(Main(), ID_HIDE));
    EXPECT_EQ(19, GetMenuItemCount(Main()));
}

TEST_F(Menus, TheBaseDirectionMatchedExactlyIsGreyedInBothMenus)
{
    const struct { double dBase; WORD wGreyed; } rows[] = {
        { 270.0, ID_BASE_UP }, { 0.0, ID_BASE_RIGHT }, { 90.0, ID_BASE_DOWN }, { 180.0, ID_BASE_LEFT },
        { 269.9, 0 }, { 0.0001, 0 }, { 359.9999, 0 },
    };
    for (const auto& row : rows) {
        g_view.m_dBaseAngle = row.dBase;
        Reload();
        // The nested pop-up is reached from the main menu's adjustment, by command.
        AdjustPopupMenu(m_hwnd, Main());
        AdjustPopupMenu(m_hwnd, Bases());
        ASSERT_NE(nullptr, NestedBases());
        for (WORD wId : kBaseCommands) {
            EXPECT_EQ(wId == row.wGreyed, Greyed(NestedBases(), wId)) << row.dBase << " item " << wId;
            EXPECT_EQ(wId == row.wGreyed, Greyed(Bases(), wId)) << row.dBase << " item " << wId;
        }
    }
}

TEST_F(Menus, TopmostIsReadFromTheWindowAndChecked)
{
    AdjustPopupMenu(m_hwnd, Main());
    EXPECT_TRUE(Checked(Main(), ID_TOPMOST));
    EXPECT_TRUE(g_view.m_bTopmost);

    SetWindowPos(m_hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Reload();
    AdjustPopupMenu(m_hwnd, Main());
    EXPECT_FALSE(Checked(Main(), ID_TOPMOST));
    EXPECT_FALSE(g_view.m_bTopmost);
}

TEST_F(Menus, OpenDialogsGreyTheirItems)
{
    AdjustPopupMenu(m_hwnd, Main());
    EXPECT_FALSE(Greyed(Main(), ID_SETTINGS));
    EXPECT_FALSE(Greyed(Main(), IDM_ABOUT));

    CAbout about;
    g_pAbout = &about;
    g_hSetteiDlg = m_hwnd;
    Reload();
    AdjustPopupMenu(m_hwnd, Main());
    g_pAbout = NULL;
    g_hSetteiDlg = NULL;
    EXPECT_TRUE(Greyed(Main(), ID_SETTINGS));
    EXPECT_TRUE(Greyed(Main(), IDM_ABOUT));
    EXPECT_FALSE(Greyed(Main(), IDM_EXIT));
    EXPECT_EQ(LoadCursorW(NULL, IDC_ARROW), GetCursor());
}

TEST_F(Menus, ARightClickOnTheRotateHandleOpensTheBaseDirectionsElsewhereTheMainMenu)
{
    const std::vector<UINT> bases(std::begin(kBaseCommands), std::end(kBaseCommands));
    const struct { const char* pszWhere; POINT pt; bool bBases; } rows[] = {
        { "rotate handle", TurnHandle(), true },
        { "size handle", SizeHandle(), false },
        { "body", Client(0, 50), false },
    };
    for (const auto& row : rows) {
        s_seenIds.clear();
        s_bSeen = false;
        const POINT ptScreen = Screen(row.pt);
        PlaceCursor(ptScreen);
        const UINT_PTR idTimer = SetTimer(NULL, 0, 50, ProbeMenu);
        SendMessageW(m_hwnd, WM_RBUTTONDOWN, MK_RBUTTON, 0);
        KillTimer(NULL, idTimer);
        PumpMessages();
        ASSERT_TRUE(s_bSeen) << row.pszWhere;
        EXPECT_EQ(ptScreen.x, g_ptMenu.x) << row.pszWhere;
        EXPECT_EQ(ptScreen.y, g_ptMenu.y) << row.pszWhere;
        if (row.bBases) {
            EXPECT_EQ(bases, s_seenIds) << row.pszWhere;
        } else {
            ASSERT_EQ(18u, s_seenIds.size()) << row.pszWhere;
            EXPECT_EQ((UINT)ID_SETTINGS, s_seenIds.front());
            EXPECT_EQ((UINT)ID_HIDE, s_seenIds[3]) << "shown, so hide is offered";
        }
    }
}

TEST_F(Menus, ReverseOrABaseDirectionChosenWhileHiddenShowsTheGauge)
{
    const struct { WORD wId; bool bReverse; double dBase; } rows[] = {
        { ID_REVERSE, true, 0.0 }, { ID_BASE_LEFT, true, 180.0 }, { ID_REVERSE, false, 180.0 },
        { ID_BASE_UP, false, 270.0 },
    };
    for (const auto& row : rows) {
        ShowWindow(m_hwnd, SW_HIDE);
        SendMessageW(m_hwnd, WM_COMMAND, row.wId, 0);
        EXPECT_TRUE(IsWindowVisible(m_hwnd)) << row.wId;
        EXPECT_EQ(row.bReverse, g_view.m_bReverse) << row.wId;
        EXPECT_EQ(row.dBase, g_view.m_dBaseAngle) << row.wId;
        const POINT pt = CentreOnScreen();
        EXPECT_EQ(640, pt.x);
        EXPECT_EQ(512, pt.y);
    }
}

// The arm repaints at once; snapping changes the picture only once a line is found.
TEST_F(Menus, TheArmAndSnapCommandsToggleTheirOptionsAndAreCheckedInTheMenu)
{
    const struct {
        WORD wId;
        bool* pbOn;
        bool bRepaints;
    } rows[] = { { ID_ARM, &g_view.m_bArm, true }, { ID_SNAP, &g_view.m_bSnap, false } };
    for (const auto& row : rows) {
        ASSERT_FALSE(*row.pbOn) << row.wId << " is off without its key";
        for (bool bOn : { true, false }) {
            ValidateRect(m_hwnd, NULL);
            SendMessageW(m_hwnd, WM_COMMAND, row.wId, 0);
            EXPECT_EQ(bOn, *row.pbOn) << row.wId;
            RECT rc = {};
            if (row.bRepaints) {
                EXPECT_TRUE(GetUpdateRect(m_hwnd, &rc, FALSE)) << "the next paint draws it";
            }
            Reload();
            AdjustPopupMenu(m_hwnd, Main());
            EXPECT_EQ(bOn, Checked(Main(), row.wId)) << row.wId;
            EXPECT_TRUE(Checked(Main(), ID_TOPMOST)) << "the other check stays its own";
        }
    }
}

TEST_F(Menus, TheLoupeCommandTogglesTheLoupeAndIsCheckedInTheMenu)
{
    ASSERT_FALSE(g_view.m_bLoupe) << "off without LOUPE_F";
    for (bool bOn : { true, false }) {
        ValidateRect(m_hwnd, NULL);
        SendMessageW(m_hwnd, WM_COMMAND, ID_LOUPE, 0);
        EXPECT_EQ(bOn, g_view.m_bLoupe);
        RECT rc = {};
        EXPECT_EQ(bOn, GetUpdateRect(m_hwnd, &rc, FALSE) != FALSE) << "the next paint shows it";
        Reload();
        AdjustPopupMenu(m_hwnd, Main());
        EXPECT_EQ(bOn, Checked(Main(), ID_LOUPE));
        EXPECT_FALSE(Checked(Main(), ID_ARM)) << "the other check stays its own";
    }
}

TEST_F(Menus, AlwaysInFrontTogglesTheWindowsZOrder)
{
    for (bool bTopmost : { false, true }) {
        SendMessageW(m_hwnd, WM_COMMAND, ID_TOPMOST, 0);
        EXPECT_EQ(bTopmost, g_view.m_bTopmost);
        EXPECT_EQ(bTopmost, (GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
    }
}
