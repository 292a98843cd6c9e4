#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "hook/HookMouse.h"
#include "hook/Messages.h"
#include "tests/e2e/Driver.h"

// The test process plays one copy: its own window calls Set and Release on the library that
// a copy of the program, started beside the test, loads too.
namespace {

// A message-only window that records the private messages it receives, whichever loop
// dispatches them: the hook posts from inside this thread's own message retrieval too.
class CMessageWindow {
public:
    CMessageWindow()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleW(NULL);
        wc.lpszClassName = L"TessmarHookTestProbe";
        RegisterClassW(&wc);
        m_hwnd = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, wc.hInstance, NULL);
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~CMessageWindow() { DestroyWindow(m_hwnd); }
    CMessageWindow(const CMessageWindow&) = delete;
    CMessageWindow& operator=(const CMessageWindow&) = delete;
    HWND Hwnd() const { return m_hwnd; }

    // Serves the thread for a while, or until pred accepts a message that arrived meanwhile.
    template <typename Pred>
    bool WaitFor(Pred pred, DWORD msTimeout = 3000)
    {
        const DWORD dwStart = GetTickCount();
        do {
            MSG msg;
            while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            for (; m_nSeen < m_posted.size(); m_nSeen++)
                if (pred(m_posted[m_nSeen])) {
                    m_nSeen++;
                    return true;
                }
            Sleep(10);
        } while (GetTickCount() - dwStart < msTimeout);
        return false;
    }
    // wParam 1 comes from the hook itself, 0 from the owning copy's relay.
    bool WaitForPosition(POINT pt, WPARAM wFrom = 1)
    {
        const LPARAM lPos = PackCursorPos(pt);
        return WaitFor([lPos, wFrom](const MSG& m) {
            return m.message == WM_APP_MOUSEPOS && m.wParam == wFrom && m.lParam == lPos;
        });
    }
    // Whether any position from the hook arrives within the time.
    bool AnyPosition(DWORD msTimeout = 400)
    {
        return WaitFor([](const MSG& m) { return m.message == WM_APP_MOUSEPOS && m.wParam == 1; }, msTimeout);
    }
    void Drain() { WaitFor([](const MSG&) { return false; }, 200); }
    // Serves the thread for a while and counts the hook's positions that arrived meanwhile.
    int CountPositions(DWORD msTimeout)
    {
        int n = 0;
        WaitFor([&n](const MSG& m) {
            n += m.message == WM_APP_MOUSEPOS && m.wParam == 1;
            return false;
        }, msTimeout);
        return n;
    }
    // Takes what has arrived so far as seen, without waiting for more.
    void Forget() { WaitFor([](const MSG&) { return false; }, 0); }

private:
    static LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        CMessageWindow* p = reinterpret_cast<CMessageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (p != nullptr && message >= WM_APP)
            p->m_posted.push_back({ hwnd, message, wParam, lParam, 0, {} });
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HWND m_hwnd;
    std::vector<MSG> m_posted;
    size_t m_nSeen = 0;
};

void SendMouse(DWORD dwFlags, DWORD dwData = 0)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.mouseData = dwData;
    in.mi.dwFlags = dwFlags;
    SendInput(1, &in, sizeof(in));
}

// A captioned window of the test's own, for moves over a non-client area.
HWND CaptionedWindow()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.lpszClassName = L"TessmarHookTestCaption";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"caption", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                700, 100, 300, 200, NULL, NULL, wc.hInstance, NULL);
    UpdateWindow(hwnd);
    return hwnd;
}

const POINT kBareDesktop = { 1000, 650 };

class HookProcesses : public ::testing::Test {
protected:
    void SetUp() override { SendCursorTo(kBareDesktop.x, kBareDesktop.y); }
    void TearDown() override
    {
        m_hook.Release(m_owner.Hwnd());
        m_hook.Release(m_other.Hwnd());
    }

    static void Close(CGaugeProcess& gauge) { EXPECT_EQ(0u, gauge.CloseWithEsc()); }

    CHookMouse m_hook;
    CMessageWindow m_owner;
    CMessageWindow m_other;
};

} // namespace

TEST_F(HookProcesses, FirstSetOwnsTheHookAndTheSecondCopyIsAnnounced)
{
    ASSERT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    CGaugeProcess peer(L"", L"HookPeer");
    ASSERT_TRUE(peer.Start());
    ASSERT_NE(nullptr, peer.WaitWindow());
    const LPARAM lPeer = (LPARAM)peer.Window();
    EXPECT_TRUE(m_owner.WaitFor([lPeer](const MSG& m) { return m.message == WM_APP_PLURAL && m.wParam == 1 && m.lParam == lPeer; }));

    // Over the other process's gauge, over a caption of this process.
    RECT rcPeer;
    GetWindowRect(peer.Window(), &rcPeer);
    const POINT ptOverPeer = SendCursorTo(rcPeer.left + 110, rcPeer.top + 160);
    EXPECT_EQ(peer.Window(), WindowFromPoint(ptOverPeer));
    EXPECT_TRUE(m_owner.WaitForPosition(ptOverPeer)) << "over another process's window";
    HWND hwndCaptioned = CaptionedWindow();
    const POINT ptCaption = SendCursorTo(850, 110);
    EXPECT_EQ(HTCAPTION, SendMessageW(hwndCaptioned, WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)));
    EXPECT_TRUE(m_owner.WaitForPosition(ptCaption)) << "over a caption";
    DestroyWindow(hwndCaptioned);
    SendCursorTo(kBareDesktop.x, kBareDesktop.y);
    Close(peer);
}

// The desktop belongs to the shell, a 64-bit program on a 64-bit system. Windows makes the hook
// calls it cannot make in another bitness's process on the hooking thread, so a 32-bit owner
// hears of these moves too; Wine makes no such call.
TEST_F(HookProcesses, MovesOverTheBareDesktopArrive)
{
    if (HookBlindToDesktop())
        GTEST_SKIP() << "under Wine a 32-bit hook sees no moves over the 64-bit desktop's windows (Windows "
                        "calls it on the hooking thread there); the 32-bit run moves over a 32-bit backdrop";
    ASSERT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    const POINT pt = SendCursorTo(kBareDesktop.x + 20, kBareDesktop.y);
    EXPECT_EQ(GetDesktopWindow(), WindowFromPoint(pt));
    EXPECT_TRUE(m_owner.WaitForPosition(pt));
}

TEST_F(HookProcesses, ButtonsAndTheWheelAreNotForwarded)
{
    ASSERT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    const POINT pt = SendCursorTo(kBareDesktop.x, kBareDesktop.y);
    ASSERT_TRUE(m_owner.WaitForPosition(pt));
    m_owner.Drain();
    for (int i = 0; i < 2; i++) {
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMouse(MOUSEEVENTF_LEFTUP);
    }
    SendMouse(MOUSEEVENTF_MIDDLEDOWN);
    SendMouse(MOUSEEVENTF_MIDDLEUP);
    SendMouse(MOUSEEVENTF_WHEEL, (DWORD)WHEEL_DELTA);
    SendMouse(MOUSEEVENTF_WHEEL, (DWORD)-WHEEL_DELTA);
    EXPECT_FALSE(m_owner.AnyPosition());
    // The hook is still there: the next move arrives.
    const POINT ptNext = SendCursorTo(kBareDesktop.x + 10, kBareDesktop.y);
    EXPECT_TRUE(m_owner.WaitForPosition(ptNext));
}

TEST_F(HookProcesses, ReleaseBelongsToTheOwnerOnly)
{
    ASSERT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    EXPECT_FALSE(m_hook.Release(m_other.Hwnd()));
    EXPECT_TRUE(m_owner.WaitForPosition(SendCursorTo(900, 600))) << "a stranger's release leaves the hook";

    EXPECT_TRUE(m_hook.Release(m_owner.Hwnd()));
    m_owner.Drain();
    SendCursorTo(950, 600);
    EXPECT_FALSE(m_owner.AnyPosition());

    // Released: the next window's Set installs the hook anew, for that window.
    ASSERT_EQ(1, m_hook.Set(m_other.Hwnd()));
    EXPECT_TRUE(m_other.WaitForPosition(SendCursorTo(900, 650)));
    EXPECT_FALSE(m_owner.AnyPosition(100));
}

TEST_F(HookProcesses, ASecondSetOnlyAnnouncesItselfToTheRunningOwner)
{
    CGaugeProcess owner(L"", L"HookPeer");
    ASSERT_TRUE(owner.Start());
    ASSERT_NE(nullptr, owner.WaitWindow());
    EXPECT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    // The owning copy answers the announcement by introducing itself.
    const LPARAM lOwner = (LPARAM)owner.Window();
    EXPECT_TRUE(m_owner.WaitFor([lOwner](const MSG& m) { return m.message == WM_APP_PLURAL && m.wParam == 2 && m.lParam == lOwner; }));
    // Positions go to the owner alone, which relays them.
    const POINT pt = SendCursorTo(900, 600);
    EXPECT_TRUE(m_owner.WaitForPosition(pt, 0));
    EXPECT_FALSE(m_owner.AnyPosition());
    EXPECT_FALSE(m_hook.Release(m_owner.Hwnd()));
    Close(owner);
}

TEST_F(HookProcesses, AKilledOwnerIsReplacedByTheNextSet)
{
    CGaugeProcess owner(L"", L"HookPeer");
    ASSERT_TRUE(owner.Start());
    ASSERT_NE(nullptr, owner.WaitWindow());
    owner.Kill();
    EXPECT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    EXPECT_TRUE(m_owner.WaitForPosition(SendCursorTo(900, 600)));
    EXPECT_TRUE(m_hook.Release(m_owner.Hwnd()));
}

TEST_F(HookProcesses, OwnerNamesTheWindowThatHoldsTheHook)
{
    EXPECT_EQ(nullptr, m_hook.Owner());
    ASSERT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    EXPECT_EQ(m_owner.Hwnd(), m_hook.Owner());
    ASSERT_EQ(1, m_hook.Set(m_other.Hwnd()));
    EXPECT_EQ(m_owner.Hwnd(), m_hook.Owner()) << "announcing changes nothing";
    EXPECT_TRUE(m_hook.Release(m_owner.Hwnd()));
    EXPECT_EQ(nullptr, m_hook.Owner());
}

// The same ten moves, and what one window hears of them: under Wine one move may reach a hook
// up to three times (the X server echoes it), so one hook is told from two by the sum only.
int PositionsOfTenMoves(CMessageWindow& window)
{
    window.Drain();
    for (int i = 0; i < 10; i++)
        SendCursorTo(880 + 4 * i, 600);
    return window.CountPositions(300);
}

// Copies that notice their owner's end together all call Set at once: exactly one may take the
// hook, the others must announce themselves to it. Each round starts from an owner whose window
// is gone, as a killed copy leaves it.
TEST_F(HookProcesses, OfCopiesSettingAtOnceAfterTheOwnerDiedOneTakesTheHook)
{
    ASSERT_EQ(1, m_hook.Set(m_owner.Hwnd()));
    const int nOneHook = PositionsOfTenMoves(m_owner);
    ASSERT_GE(nOneHook, 10);
    m_hook.Release(m_owner.Hwnd());

    const int nRounds = 40, nCopies = 6;
    std::vector<std::unique_ptr<CMessageWindow>> copies;
    for (int i = 0; i < nCopies; i++)
        copies.push_back(std::make_unique<CMessageWindow>());
    for (int nRound = 0; nRound < nRounds; nRound++) {
        CMessageWindow dead;
        ASSERT_EQ(1, m_hook.Set(dead.Hwnd()));
        DestroyWindow(dead.Hwnd());
        std::atomic<bool> bGo{ false };
        std::vector<std::thread> threads;
        for (const auto& copy : copies)
            threads.emplace_back([&bGo, hwnd = copy->Hwnd(), this] {
                while (!bGo)
                    ;
                m_hook.Set(hwnd);
            });
        bGo = true;
        for (std::thread& t : threads)
            t.join();

        CMessageWindow* pOwner = nullptr;
        for (const auto& copy : copies)
            if (copy->Hwnd() == m_hook.Owner())
                pOwner = copy.get();
        ASSERT_NE(nullptr, pOwner) << "round " << nRound << ": the hook went to no copy";
        std::set<LPARAM> announced, others;
        for (const auto& copy : copies)
            if (copy.get() != pOwner)
                others.insert((LPARAM)copy->Hwnd());
        pOwner->WaitFor([&](const MSG& m) {
            if (m.message == WM_APP_PLURAL && m.wParam == 1)
                announced.insert(m.lParam);
            return announced == others;
        }, 500);
        ASSERT_EQ(others, announced) << "round " << nRound << ": copies that took the hook alongside";
        for (const auto& copy : copies)
            copy->Forget();
        // Two hooks would post every move twice.
        if (nRound == nRounds - 1) {
            EXPECT_LT(PositionsOfTenMoves(*pOwner), nOneHook * 3 / 2) << "one hook heard " << nOneHook;
        }
        for (const auto& copy : copies)
            m_hook.Release(copy->Hwnd());
    }
}
