#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "gauge/Value.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"
#include "res/resource.h"
#include "tests/e2e/Clipboard.h"
#include "tests/e2e/Driver.h"
#include "tests/robust/Sizes.h"
#include "tests/support/GdiCount.h"

// Another process posts the gauge's private messages and commands with random parameters.
namespace {

const POINT kCentre = { 400, 400 };

// Commands as the menus, keys and the settings dialog give them. Left out: IDM_EXIT, which
// ends the program, and IDM_ABOUT, whose modal box waits for the user.
const WORD kCommands[] = { ID_SETTINGS, ID_TOPMOST, ID_SHOW, ID_HIDE, ID_COPY_VALUE, ID_REVERSE,
                           ID_SETTINGS_CLOSED, ID_SETTINGS_APPLIED, ID_BASE_UP, ID_BASE_LEFT, ID_BASE_RIGHT,
                           ID_BASE_DOWN };
// Tray notifications; WM_RBUTTONUP is left out: it opens the popup menu, whose loop waits for
// the user like the about box.
const UINT kTrayMouse[] = { WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MBUTTONDOWN,
                            WM_MBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_CONTEXTMENU, WM_USER, 0 };

HWND MakeWindow(const wchar_t* pszClass, WNDPROC pfnProc, DWORD dwStyle, HWND hwndParent)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.lpszClassName = pszClass;
    RegisterClassW(&wc);
    return CreateWindowExW(0, pszClass, L"", dwStyle, 0, 0, 1, 1, hwndParent, NULL, wc.hInstance, NULL);
}

// A hidden top-level window of this process that no message names: whatever reaches it was
// sent to every window.
class CBystander {
public:
    CBystander() : m_hwnd(MakeWindow(L"TessmarRobustBystander", Record, WS_POPUP, NULL)) {}
    ~CBystander() { DestroyWindow(m_hwnd); }
    CBystander(const CBystander&) = delete;
    CBystander& operator=(const CBystander&) = delete;
    static int Received() { return s_nReceived; }
    static void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

private:
    static LRESULT CALLBACK Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_APP_MOUSEPOS || message == WM_APP_PLURAL || message == WM_APP_HOOK_TAKEOVER
            || message == WM_APP_OWNER_GONE)
            s_nReceived++;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    static int s_nReceived;
    HWND m_hwnd;
};
int CBystander::s_nReceived = 0;

struct Storm {
    std::mt19937 rng{ 0xF0E1 };
    std::vector<LPARAM> handles;
    int nSent[5] = {};

    DWORD_PTR Any() { return (DWORD_PTR)(((unsigned long long)rng() << 32) ^ rng()); }
    template <typename T, size_t N>
    T Of(const T (&items)[N]) { return items[rng() % N]; }
    LPARAM Handle() { return rng() % 3 == 0 ? (LPARAM)Any() : handles[rng() % handles.size()]; }

    // A position anywhere in 16 bits each way, or beyond.
    LPARAM Position() { return rng() % 4 == 0 ? (LPARAM)Any() : (LPARAM)(rng() & 0xFFFFFFFF); }

    WPARAM Command()
    {
        if (rng() % 4 != 0)
            return MAKEWPARAM(Of(kCommands), rng() % 3 == 0 ? rng() : 0);
        WORD wId;
        do
            wId = (WORD)rng();
        while (wId == IDM_EXIT || wId == IDM_ABOUT);
        return MAKEWPARAM(wId, rng());
    }

    void PostOne(HWND hwnd)
    {
        const int nKind = (int)(rng() % 5);
        static const WPARAM kPluralCodes[] = { 0, 1, 2, 3, 4, 0xFFFF };
        switch (nKind) {
        case 0:
            Post(hwnd, WM_APP_PLURAL, rng() % 4 == 0 ? Any() : Of(kPluralCodes), Handle());
            break;
        case 1:
            Post(hwnd, WM_APP_MOUSEPOS, rng() % 4 == 0 ? Any() : rng() % 2, Position());
            break;
        case 2:
            // The hand-over, and the report of a wait on the owner's process that never ran.
            Post(hwnd, rng() % 2 ? WM_APP_HOOK_TAKEOVER : WM_APP_OWNER_GONE, rng() % 2 ? 0 : Any(),
                 rng() % 2 ? 0 : Handle());
            break;
        case 3:
            Post(hwnd, WM_APP_TRAYICON, rng() % 2 ? 32898 : Any(), rng() % 4 == 0 ? (LPARAM)Any() : Of(kTrayMouse));
            break;
        default:
            Post(hwnd, WM_COMMAND, Command(), rng() % 2 ? 0 : Handle());
            break;
        }
        nSent[nKind]++;
    }

    static void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // A full queue refuses posts; the gauge empties it.
        while (!PostMessageW(hwnd, message, wParam, lParam) && IsWindow(hwnd))
            Sleep(5);
    }
};

// A message-only window of this process that the gauge is told to list. A position posted as
// if from the hook comes back to it relayed once the gauge has handled everything posted
// before; each checkpoint uses a position of its own.
class CRelayProbe {
public:
    CRelayProbe() : m_hwnd(MakeWindow(L"TessmarRobustRelayProbe", Record, 0, HWND_MESSAGE)) {}
    ~CRelayProbe() { DestroyWindow(m_hwnd); }
    CRelayProbe(const CRelayProbe&) = delete;
    CRelayProbe& operator=(const CRelayProbe&) = delete;

    // True once the gauge has relayed a position posted after everything before.
    bool RoundTrip(HWND hwndGauge)
    {
        const LPARAM lMarker = PackCursorPos({ 5000 + m_nRound++ % 20000, -7 });
        PostMessageW(hwndGauge, WM_APP_PLURAL, 2, (LPARAM)m_hwnd);
        PostMessageW(hwndGauge, WM_APP_MOUSEPOS, 1, lMarker);
        PostMessageW(hwndGauge, WM_APP_PLURAL, 3, (LPARAM)m_hwnd);
        s_lLast = 0;
        return WaitUntil([lMarker] {
            CBystander::Pump();
            return s_lLast == lMarker;
        }, 30000);
    }

private:
    static LRESULT CALLBACK Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_APP_MOUSEPOS && wParam == 0)
            s_lLast = lParam;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    static LPARAM s_lLast;
    HWND m_hwnd;
    int m_nRound = 0;
};
LPARAM CRelayProbe::s_lLast = 0;

// The gauge answers a sent message within the time Windows gives a window before calling it
// hung, and has then handled everything posted before.
::testing::AssertionResult Responsive(CGaugeProcess& gauge, CRelayProbe& probe, DWORD& msAnswer)
{
    const DWORD dwStart = GetTickCount();
    DWORD_PTR dwResult = 0;
    if (!SendMessageTimeoutW(gauge.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &dwResult))
        return ::testing::AssertionFailure() << "no answer within 5 s; exit code " << gauge.WaitExit(0);
    msAnswer = GetTickCount() - dwStart;
    if (!probe.RoundTrip(gauge.Window()))
        return ::testing::AssertionFailure() << "what was posted was not handled within 30 s";
    return ::testing::AssertionSuccess();
}

// What a gauge with its base line pointing right, not reversed, copies for a cursor position.
std::wstring Expected(POINT pt)
{
    wchar_t sz[32];
    swprintf(sz, 32, L"%.1f", AngleToOffset(pt.x - kCentre.x, pt.y - kCentre.y, 0.0, false));
    return sz;
}

std::string Narrow(const std::wstring& str)
{
    return std::string(str.begin(), str.end());
}

} // namespace

TEST(ForeignMessages, AGaugeUnderAStormOfPrivateMessagesStaysResponsiveAndFollowsTheCursor)
{
    const int nMessages = SizeFor(4000, 40000);
    CGaugeProcess gauge(L"foreign");
    gauge.WriteIni("GENTEN_PT_X=400\r\nGENTEN_PT_Y=400\r\n");
    ASSERT_TRUE(gauge.Start(SW_SHOWNOACTIVATE));
    const HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    CBystander bystander;
    CRelayProbe probe;
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hwnd, &dwProcess);
    const HANDLE hProcess = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, dwProcess);
    // What the first settings dialog and the first tray clicks create once (window classes,
    // system fonts and brushes of the common controls) stays for the process's life.
    for (const int nId : { ID_SETTINGS, ID_SETTINGS_CLOSED, ID_HIDE, ID_SHOW })
        PostMessageW(hwnd, WM_COMMAND, (WPARAM)nId, 0);
    for (const UINT uMouse : { WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK })
        PostMessageW(hwnd, WM_APP_TRAYICON, 32898, uMouse);
    DWORD msAnswer = 0;
    ASSERT_TRUE(Responsive(gauge, probe, msAnswer));
    const int nGdiBefore = GdiObjectCountOf(hProcess);

    Storm storm;
    // NULL, the gauge itself, the desktop, every window at once, a window that is gone.
    storm.handles = { 0, (LPARAM)hwnd, (LPARAM)GetDesktopWindow(), (LPARAM)HWND_BROADCAST, (LPARAM)0x1234 };
    DWORD msWorst = 0;
    int nCheckpoints = 0;
    for (int i = 0; i < nMessages; i++) {
        storm.PostOne(hwnd);
        if (i % 100 == 0)
            SendCursorTo(700 + (int)(storm.rng() % 300), 100 + (int)(storm.rng() % 300));
        if (i % 500 == 499 || i == nMessages - 1) {
            ASSERT_TRUE(Responsive(gauge, probe, msAnswer)) << "after " << i + 1 << " messages";
            msWorst = std::max(msWorst, msAnswer);
            nCheckpoints++;
        }
        CBystander::Pump();
    }
    std::printf("foreign messages, %s: %d posted (plural %d, position %d, takeover or owner gone %d, tray %d, command %d), "
                "%d checkpoints, slowest answer %lu ms\n",
                SizeName(), nMessages, storm.nSent[0], storm.nSent[1], storm.nSent[2], storm.nSent[3], storm.nSent[4],
                nCheckpoints, msWorst);

    // Back to a known geometry: shown, base line to the right, not reversed.
    PostMessageW(hwnd, WM_COMMAND, ID_SETTINGS_CLOSED, 0);
    PostMessageW(hwnd, WM_COMMAND, ID_SHOW, 0);
    PostMessageW(hwnd, WM_COMMAND, ID_BASE_RIGHT, 0);
    ASSERT_TRUE(Responsive(gauge, probe, msAnswer));
    // Read from outside while the gauge may still be painting what the last commands changed:
    // a paint's DC and regions exist for its duration, a leak stays.
    int nGdiAfter = 0;
    WaitUntil([&] { return (nGdiAfter = GdiObjectCountOf(hProcess)) <= nGdiBefore; }, 3000);
    std::printf("  the gauge's GDI objects: %d before, %d after\n", nGdiBefore, nGdiAfter);
    EXPECT_GT(nGdiBefore, 0);
    EXPECT_LE(nGdiAfter, nGdiBefore);
    if (!RegionHolds(hwnd, 110, 160))
        PostMessageW(hwnd, WM_COMMAND, ID_REVERSE, 0);
    ASSERT_TRUE(Responsive(gauge, probe, msAnswer));
    for (const POINT pt : { POINT{ 700, 400 }, POINT{ 400, 800 }, POINT{ 100, 100 }, POINT{ 650, 250 } }) {
        SendCursorTo(pt.x, pt.y);
        std::wstring strLast;
        EXPECT_TRUE(WaitUntil([&] { return (strLast = CopiedValue(gauge)) == Expected(pt); }, 5000))
            << "cursor " << pt.x << "," << pt.y << ": expected " << Narrow(Expected(pt)) << ", copied " << Narrow(strLast);
    }
    CBystander::Pump();
    EXPECT_EQ(0, CBystander::Received()) << "the gauge posted to every window";

    PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(0u, gauge.WaitExit());
    CloseHandle(hProcess);
}
