#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/Tray.h"
#include "gauge/View.h"
#include "res/resource.h"
#include "tests/app/TrayRecorder.h"
#include "tests/e2e/Driver.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/ShellScreen.h"

namespace {

const wchar_t kTipShown[] = L"Tessmar";
const wchar_t kTipHidden[] = L"Tessmar -非表示-";
// Base line pointing down, half circle: icon index 4 (resource 173).
const char kIniIndex4[] = "SHAPE_KIND=180\r\nTESSMAR_ANGLE=90000000\r\n";
// The notify record in the form that ends with the item GUID, as the system lays it out for
// this bitness: 952 bytes in a 32-bit program, 968 with the 8-byte handles of a 64-bit one.
const DWORD kcbRecordWithGuid = sizeof(void*) == 4 ? 952 : 968;

class TrayTest : public GaugeWindowTest {
protected:
    // Every record the program sends carries the same frame around its picture and tip.
    void ExpectRecordFrame(const NotifyCall& call)
    {
        EXPECT_EQ(kcbRecordWithGuid, call.cbSize);
        EXPECT_EQ(m_hwnd, call.hWnd);
        EXPECT_EQ(32898u, call.uID);
        EXPECT_EQ((UINT)(NIF_MESSAGE | NIF_ICON | NIF_TIP), call.uFlags);
        EXPECT_EQ(0x8081u, call.uCallbackMessage);
    }

    // The last record set this picture and tip, and the shell shows the picture.
    void ExpectIcon(bool bHidden, int nIconIndex, const wchar_t* pszTip)
    {
        ASSERT_FALSE(m_recorder.Calls().empty());
        const NotifyCall& call = m_recorder.Calls().back();
        ExpectRecordFrame(call);
        EXPECT_EQ((DWORD)NIM_MODIFY, call.dwMessage);
        EXPECT_TRUE(call.bResult);
        EXPECT_EQ(pszTip, call.strTip);
        const IconPicture expected = GeneratedIcon(TrayIconFile(bHidden, nIconIndex));
        EXPECT_TRUE(call.icon == expected) << "record's picture";
        EXPECT_TRUE(WaitUntil([&expected] { return FindInTray(expected); }))
            << "the tray bar shows " << (bHidden ? "hidden" : "shown") << " index " << nIconIndex;
        const IconPicture other = GeneratedIcon(TrayIconFile(!bHidden, nIconIndex));
        EXPECT_FALSE(FindInTray(other));
    }

    CTrayRecorder m_recorder;
};

} // namespace

TEST_F(TrayTest, StartAddsTheBrightPictureOfTheGaugeIndexWithTheTitle)
{
    ASSERT_NE(nullptr, OpenGauge(kIniIndex4));
    EXPECT_EQ(4, g_view.m_nIconIndex);
    EXPECT_EQ(0, g_nTrayState);
    ASSERT_EQ(2u, m_recorder.Calls().size());
    const NotifyCall& add = m_recorder.Calls()[0];
    ExpectRecordFrame(add);
    EXPECT_EQ((DWORD)NIM_ADD, add.dwMessage);
    EXPECT_TRUE(add.bResult);
    EXPECT_FALSE(add.bIcon);
    EXPECT_EQ(L"", add.strTip);
    ExpectIcon(false, 4, kTipShown);
    EXPECT_TRUE(TrayBarShown());
}

TEST_F(TrayTest, HidingDimsThePictureAndShowingBrightensItAgain)
{
    ASSERT_NE(nullptr, OpenGauge("SHAPE_KIND=90\r\nTESSMAR_ANGLE=11250000\r\n"));
    const struct { WORD wCommand; bool bHidden; const wchar_t* pszTip; } steps[] = {
        { ID_HIDE, true, kTipHidden },
        { ID_SHOW, false, kTipShown },
        { ID_HIDE, true, kTipHidden },
    };
    for (const auto& step : steps) {
        m_recorder.Clear();
        SendMessageW(m_hwnd, WM_COMMAND, step.wCommand, 0);
        EXPECT_EQ(!step.bHidden, IsWindowVisible(m_hwnd) != FALSE);
        EXPECT_EQ(1u, m_recorder.Calls().size());
        ExpectIcon(step.bHidden, 17, step.pszTip);
    }
    EXPECT_EQ(0, g_nTrayState);
}

TEST_F(TrayTest, StartedMinimisedShowsTheDimmedPictureAndTheHiddenTip)
{
    ASSERT_NE(nullptr, OpenGauge(kIniIndex4, SW_SHOWMINIMIZED));
    EXPECT_FALSE(IsWindowVisible(m_hwnd));
    ExpectIcon(true, 4, kTipHidden);
}

// Wine's shell never restarts on its own: the icon is taken away behind the program's back and
// the broadcast a new taskbar sends is sent by the test.
TEST_F(TrayTest, TaskbarCreatedAddsTheIconAnewInTheShownState)
{
    ASSERT_NE(nullptr, OpenGauge(kIniIndex4));
    SendMessageW(m_hwnd, WM_COMMAND, ID_HIDE, 0);
    NOTIFYICONDATAW nid = {};
    nid.cbSize = sizeof(nid);
    nid.hWnd = m_hwnd;
    nid.uID = 32898;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &nid));
    EXPECT_TRUE(WaitUntil([] { return !TrayBarShown(); }));

    m_recorder.Clear();
    SendNotifyMessageW(HWND_BROADCAST, g_uTaskbarCreated, 0, 0);
    PumpMessages();
    ASSERT_EQ(2u, m_recorder.Calls().size());
    EXPECT_EQ((DWORD)NIM_ADD, m_recorder.Calls()[0].dwMessage);
    EXPECT_TRUE(m_recorder.Calls()[0].bResult);
    ExpectIcon(false, 4, kTipShown);
    EXPECT_FALSE(IsWindowVisible(m_hwnd));
}

TEST_F(TrayTest, ClosingRemovesTheIconAfterTheSettingsAreSaved)
{
    ASSERT_NE(nullptr, OpenGauge(kIniIndex4));
    const HWND hwnd = m_hwnd;
    m_recorder.Clear();
    CloseGauge();
    ASSERT_EQ(1u, m_recorder.Calls().size());
    const NotifyCall& del = m_recorder.Calls()[0];
    EXPECT_EQ((DWORD)NIM_DELETE, del.dwMessage);
    EXPECT_EQ(hwnd, del.hWnd);
    EXPECT_EQ(32898u, del.uID);
    EXPECT_TRUE(del.bResult);
    EXPECT_EQ(-1, g_nTrayState);
    EXPECT_TRUE(WaitUntil([] { return !TrayBarShown(); }));
}

TEST_F(TrayTest, NotifyCutsTheTipToItsFieldAndDestroysTheIcon)
{
    ASSERT_NE(nullptr, OpenGauge(kIniIndex4));
    const std::wstring strLong(200, L'x');
    HICON hIcon = CopyIcon(LoadIconW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDI_SMALL)));
    ASSERT_NE(nullptr, hIcon);
    m_recorder.Clear();
    EXPECT_TRUE(NotifyTray(m_hwnd, hIcon, NIM_MODIFY, 32898, strLong.c_str()));
    ICONINFO ii = {};
    EXPECT_FALSE(GetIconInfo(hIcon, &ii)) << "the icon is gone after the call";
    EXPECT_TRUE(NotifyTray(m_hwnd, NULL, NIM_MODIFY, 32898, NULL));
    ASSERT_EQ(2u, m_recorder.Calls().size());
    EXPECT_EQ(std::wstring(127, L'x'), m_recorder.Calls()[0].strTip);
    EXPECT_EQ(L"", m_recorder.Calls()[1].strTip);
}

namespace {

std::vector<std::wstring> Balloons(const std::vector<NotifyCall>& calls)
{
    std::vector<std::wstring> texts;
    for (const NotifyCall& call : calls)
        if ((call.uFlags & NIF_INFO) != 0)
            texts.push_back(call.strInfo);
    return texts;
}

} // namespace

// Wine's tray shows no balloon: the test reads the record the program passed to the shell.
TEST_F(TrayTest, AChordAnotherProgramHoldsIsNamedOnceInABalloonWithItsKey)
{
    ASSERT_TRUE(RegisterHotKey(NULL, 1, MOD_CONTROL | MOD_ALT | MOD_SHIFT, 'C'));
    ASSERT_NE(nullptr, OpenGauge(""));
    PumpMessages();
    const std::vector<std::wstring> told = Balloons(m_recorder.Calls());
    ASSERT_EQ(1u, told.size());
    const std::wstring& str = told.front();
    EXPECT_NE(std::wstring::npos, str.find(L"他のプログラム")) << "in the user interface language";
    EXPECT_NE(std::wstring::npos, str.find(L"Ctrl+Alt+Shift+C  (HOTKEY_COPY=)"));
    EXPECT_NE(std::wstring::npos, str.find(L".ini"));
    EXPECT_EQ(std::wstring::npos, str.find(L"HOTKEY_CENTRE")) << "only the refused chord is named";
    CloseGauge();

    m_recorder.Clear();
    ASSERT_NE(nullptr, OpenGauge(""));
    PumpMessages();
    EXPECT_TRUE(Balloons(m_recorder.Calls()).empty()) << "told once in a run";
    CloseGauge();
    UnregisterHotKey(NULL, 1);
}
