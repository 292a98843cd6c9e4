// The chords as a user gives them while working in another program: centre and base to the
// cursor, copying and holding the reading, across copies of the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hook/Messages.h"
#include "res/resource.h"
#include "tests/e2e/Clipboard.h"
#include "tests/e2e/Directions.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/HookOwner.h"
#include "tests/e2e/Input.h"
#include "tests/support/Files.h"

namespace {

const double kPi = 3.141592653589793;

std::string Narrow(const std::wstring& str)
{
    return std::string(str.begin(), str.end());
}

// The keys pressed in order and let go in reverse, in one stream each: the chord reaches the
// system at once.
void SendKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> downs, ups;
    for (WORD k : keys) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = k;
        in.ki.wScan = (WORD)MapVirtualKeyW(k, MAPVK_VK_TO_VSC);
        downs.push_back(in);
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        ups.insert(ups.begin(), in);
    }
    SendInput((UINT)downs.size(), downs.data(), sizeof(INPUT));
    SendInput((UINT)ups.size(), ups.data(), sizeof(INPUT));
}

// Ctrl+Alt+Shift with the key, as the defaults are.
void SendChord(WORD vk)
{
    SendKeys({ VK_CONTROL, VK_MENU, VK_SHIFT, vk });
}

const wchar_t kXdotool[] = L"Z:\\usr\\bin\\xdotool";

bool HaveXdotool()
{
    return GetFileAttributesW(kXdotool) != INVALID_FILE_ATTRIBUTES;
}

// Holds the keys for a second at the X server's level, as a keyboard does, and lets them go:
// one xdotool command line, so that the keys are let go whatever happens here. Its exit code
// says nothing under Wine; returns once it has ended.
void HoldAtXLevel(const wchar_t* pszKeys)
{
    std::wstring strCommand = std::wstring(kXdotool) + L" keydown " + pszKeys + L" sleep 1 keyup " + pszKeys;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(NULL, &strCommand[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return;
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

// Another program's window, with the focus: a thread of the test with its own message loop.
class CForeignWindow {
public:
    CForeignWindow()
    {
        m_thread = std::thread([this] { Run(); });
        WaitUntil([this] { return m_hwnd != NULL; });
    }
    ~CForeignWindow()
    {
        PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
        m_thread.join();
    }
    HWND Window() const { return m_hwnd; }
    // A gauge that starts takes the focus: the user gives it back to the program.
    bool Focus() const { return ClickToFocus(m_hwnd, { 90, 1000 - 60 }); }
    bool HasFocus() const { return FocusOf(m_hwnd) == m_hwnd; }

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_DESTROY)
            PostQuitMessage(0);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    void Run()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = WndProc;
        wc.hInstance = GetModuleHandleW(NULL);
        wc.lpszClassName = L"ForeignEditor";
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        RegisterClassW(&wc);
        HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"Drawing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 1000 - 120,
                                    160, 100, NULL, NULL, wc.hInstance, NULL);
        m_hwnd = hwnd;
        MSG msg;
        while (GetMessageW(&msg, NULL, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    std::thread m_thread;
    HWND volatile m_hwnd = NULL;
};

POINT CentreOf(HWND hwnd)
{
    DWORD_PTR dw = 0;
    if (SendMessageTimeoutW(hwnd, WM_APP_CENTRE_QUERY, 0, 0, SMTO_ABORTIFHUNG, 2000, &dw) == 0)
        return { -99999, -99999 };
    return { (short)LOWORD(dw), (short)HIWORD(dw) };
}

// The centre of the full circle's region, as the window really has it, on the screen.
POINT RegionCentreOf(HWND hwnd)
{
    RECT rcWindow = {}, rcBox = {};
    HRGN hrgn = CreateRectRgn(0, 0, 0, 0);
    GetWindowRect(hwnd, &rcWindow);
    if (GetWindowRgn(hwnd, hrgn) != ERROR)
        GetRgnBox(hrgn, &rcBox);
    DeleteObject(hrgn);
    // The disc reaches from -r to r + 1 around the centre.
    return { rcWindow.left + (rcBox.left + rcBox.right - 1) / 2, rcWindow.top + (rcBox.top + rcBox.bottom - 1) / 2 };
}

// A folder of its own at each display DPI: the run at another DPI, in a session of its own,
// uses the same program folder at the same time.
std::wstring Folder(const wchar_t* pszName)
{
    HDC hdcScreen = GetDC(NULL);
    const int nDpi = GetDeviceCaps(hdcScreen, LOGPIXELSX);
    ReleaseDC(NULL, hdcScreen);
    return std::wstring(pszName) + L"-" + std::to_wstring(nDpi);
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

struct Triangle {
    POINT v, a, b;
};

// Spread over the screen; near the edges the gauge stands partly outside it. Off the foreign
// window at the bottom left and the tray bar.
const Triangle kTriangles[] = {
    { { 400, 300 }, { 600, 290 }, { 500, 450 } },
    { { 900, 700 }, { 700, 650 }, { 950, 500 } },
    { { 6, 8 }, { 180, 41 }, { 61, 200 } },
    { { 1272, 990 }, { 1100, 983 }, { 1203, 801 } },
    { { 640, 512 }, { 641, 300 }, { 300, 703 } },
    { { 1275, 5 }, { 1000, 103 }, { 1207, 300 } },
};

// The angle from VA to VB, clockwise on the screen (counter-clockwise when reversed), in
// degrees in [0, 360): from the cross and dot products, not from any base angle.
double AngleAVB(const Triangle& t, bool bReverse)
{
    const double ax = t.a.x - t.v.x, ay = t.a.y - t.v.y, bx = t.b.x - t.v.x, by = t.b.y - t.v.y;
    double d = std::atan2(ax * by - ay * bx, ax * bx + ay * by) * 180.0 / kPi;
    if (bReverse)
        d = -d;
    return d < 0 ? d + 360.0 : d;
}

// How far a value lies from the nearest point where its rounding to n decimals changes.
double FromRoundingEdge(double x, int nDecimals)
{
    const double s = x * std::pow(10.0, nDecimals);
    return std::fabs(s - std::floor(s) - 0.5);
}

// The text the gauge shows for the angle d, with the default decimals and the automatic rule;
// empty when d lies too near a rounding edge to tell.
std::wstring ExpectedText(int nUnit, double d)
{
    wchar_t sz[64] = L"";
    switch (nUnit) {
    case 1: {
        const int n = (int)std::floor(d * 60 + 0.5);
        if (FromRoundingEdge(d * 60, 0) < 1e-6)
            return L"";
        swprintf(sz, 64, L"%d-%02d", n / 60, n % 60);
        break;
    }
    case 2:
        if (FromRoundingEdge(d * kPi / 180, 2) < 1e-6)
            return L"";
        swprintf(sz, 64, L"%.2f", d * kPi / 180);
        break;
    case 3:
        if (FromRoundingEdge(d / 3.6, 0) < 1e-6)
            return L"";
        swprintf(sz, 64, L"%.0f", d / 3.6);
        break;
    case 4: {
        if (d > 45 && d < 135)
            return L"-";
        if (d > 225 && d < 315)
            return L"-";
        // The slope's sign as the automatic rule gives it: negated facing back.
        const double x = d >= 90 && d < 270 ? 360 - d : d;
        const double g = std::tan(x * kPi / 180) * 10;
        if (FromRoundingEdge(g, 1) < 1e-6)
            return L"";
        swprintf(sz, 64, L"%.1f", g);
        break;
    }
    default:
        if (FromRoundingEdge(d, 1) < 1e-6)
            return L"";
        swprintf(sz, 64, L"%.1f", d);
        break;
    }
    return sz;
}

const wchar_t* const kZeroOf[] = { L"0.0", L"0-00", L"0.00", L"0", L"0.0" };

class Chords : public ::testing::Test {
protected:
    void SetUp() override
    {
        SendCursorTo(1100, 900);
        m_foreign = std::make_unique<CForeignWindow>();
    }
    void TearDown() override { m_foreign.reset(); }

    // The three chords on one triangle; returns what the copy chord put on the clipboard.
    std::wstring MeasureWithChords(const CGaugeProcess& gauge, const Triangle& t, int nUnit)
    {
        const HWND hwnd = gauge.Window();
        SendCursorTo(t.v.x, t.v.y);
        SendChord('V');
        EXPECT_TRUE(WaitUntil([&] { return SamePoint(CentreOf(hwnd), t.v); }))
            << "centre at " << CentreOf(hwnd).x << "," << CentreOf(hwnd).y;
        const POINT ptRegion = RegionCentreOf(hwnd);
        EXPECT_TRUE(SamePoint(ptRegion, t.v)) << "region centred at " << ptRegion.x << "," << ptRegion.y;

        SendCursorTo(t.a.x, t.a.y);
        SendChord('B');
        std::wstring strZero;
        EXPECT_TRUE(WaitUntil([&] { return (strZero = CopiedValue(gauge)) == kZeroOf[nUnit]; }))
            << "A reads " << Narrow(strZero);

        SendCursorTo(t.b.x, t.b.y);
        return CopyWithChord();
    }

    // Waits on the clipboard's sequence number, not its content: a test that holds the
    // clipboard open to look would make the gauge's copy fail.
    static std::wstring CopyWithChord()
    {
        PutOnClipboard(NULL, L"<before>");
        const DWORD dwBefore = GetClipboardSequenceNumber();
        SendChord('C');
        WaitUntil([&] { return GetClipboardSequenceNumber() != dwBefore; });
        return ClipboardText();
    }

    std::unique_ptr<CForeignWindow> m_foreign;
};

TEST_F(Chords, ThreeChordsOnATriangleCopyItsAngleInEveryUnitWithoutTakingTheFocus)
{
    HDC hdcScreen = GetDC(NULL);
    std::printf("display DPI %d\n", GetDeviceCaps(hdcScreen, LOGPIXELSX));
    ReleaseDC(NULL, hdcScreen);
    struct Run {
        int nUnit;
        bool bReverse;
        int nFirst, nCount;   // the triangles measured
    } runs[] = {
        { 0, false, 0, 6 }, { 0, true, 0, 6 }, { 1, false, 1, 2 }, { 2, true, 2, 2 }, { 3, false, 3, 2 },
        { 4, false, 0, 2 }, { 4, true, 4, 2 },
    };
    for (const Run& run : runs) {
        CGaugeProcess gauge(Folder(L"chords-triangles"));
        char szIni[128];
        std::snprintf(szIni, sizeof(szIni), "SHAPE_KIND=360\r\nTESSMAR_RADIUS=80\r\nSOKUTEI_KIND=%d\r\nREVERSE_F=%d\r\n",
                      run.nUnit, run.bReverse ? 1 : 0);
        ASSERT_NE(nullptr, gauge.Open(szIni));
        ASSERT_TRUE(m_foreign->Focus());
        Triangle tLast = {};
        double dBase = 0.0;
        for (int i = run.nFirst; i < run.nFirst + run.nCount; i++) {
            const Triangle& t = kTriangles[i];
            // The wait for the base chord looks for A reading 0: it must not read so before.
            const double dTowardA = std::atan2((double)(t.a.y - t.v.y), (double)(t.a.x - t.v.x)) * 180.0 / kPi;
            ASSERT_GT(std::fabs(std::remainder(dTowardA - dBase, 360.0)), 1.0) << "triangle " << i << ": choose another A";
            dBase = dTowardA;
            const std::wstring strExpected = ExpectedText(run.nUnit, AngleAVB(t, run.bReverse));
            ASSERT_NE(L"", strExpected) << "triangle " << i << " lies on a rounding edge: choose another";
            EXPECT_EQ(Narrow(strExpected), Narrow(MeasureWithChords(gauge, t, run.nUnit)))
                << "triangle " << i << ", unit " << run.nUnit << (run.bReverse ? ", reversed" : "");
            tLast = t;
        }
        EXPECT_TRUE(m_foreign->HasFocus()) << "the chords left the focus where it was";
        PostMessageW(gauge.Window(), WM_CLOSE, 0, 0);
        ASSERT_EQ(0u, gauge.WaitExit());
        EXPECT_EQ(std::to_string(tLast.v.x), gauge.Ini("GENTEN_PT_X")) << "the stored centre is the vertex";
        EXPECT_EQ(std::to_string(tLast.v.y), gauge.Ini("GENTEN_PT_Y"));
    }
}

// The gauge's window as the screen shows it.
std::vector<COLORREF> ScreenOf(HWND hwnd)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, cx, cy);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, cx, cy, hdcScreen, rc.left, rc.top, SRCCOPY);
    ReleaseDC(NULL, hdcScreen);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            pixels.push_back(GetPixel(hdc, x, y));
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
    return pixels;
}

// The reading in degrees with one decimal of a gauge with base angle 0 centred at c.
std::wstring DegreesFrom(POINT c, POINT pt)
{
    return DegreesText(ScreenDegrees(pt.x - c.x, pt.y - c.y), 1);
}

// Moves the cursor there and gives the centre chord until the gauge's centre is there.
bool CentreWithChord(HWND hwnd, POINT pt, DWORD msBudget = 5000)
{
    const DWORD dwStart = GetTickCount();
    do {
        SendCursorTo(pt.x, pt.y);
        SendChord('V');
        if (WaitUntil([&] { return SamePoint(CentreOf(hwnd), pt); }, 1000))
            return true;
    } while (GetTickCount() - dwStart < msBudget);
    return false;
}

TEST_F(Chords, AHeldReadingIgnoresTwentyMovesMadeOrRelayedAndFollowsAgainWhenReleased)
{
    // A owns the hook and relays to B and C; C, never held, shows when the moves have arrived.
    const std::wstring strFolder = Folder(L"chords-hold");
    CGaugeProcess a(strFolder, L"TessA"), b(strFolder, L"TessB"), c(strFolder, L"TessC");
    const POINT ptA = { 400, 400 }, ptB = { 900, 300 }, ptC = { 900, 750 };
    ASSERT_NE(nullptr, a.Open("GENTEN_PT_X=400\r\nGENTEN_PT_Y=400\r\n"));
    ASSERT_NE(nullptr, b.Open("GENTEN_PT_X=900\r\nGENTEN_PT_Y=300\r\n"));
    ASSERT_NE(nullptr, c.Open("GENTEN_PT_X=900\r\nGENTEN_PT_Y=750\r\n"));
    ASSERT_TRUE(m_foreign->Focus());
    const POINT pt0 = { 520, 470 };
    SendCursorTo(pt0.x, pt0.y);
    ASSERT_TRUE(WaitUntil([&] { return CopiedValue(a) == DegreesFrom(ptA, pt0) && CopiedValue(b) == DegreesFrom(ptB, pt0); }));
    const std::wstring strHeldA = CopiedValue(a), strHeldB = CopiedValue(b);
    const std::vector<COLORREF> following = ScreenOf(a.Window());

    SendChord('H');
    ASSERT_TRUE(WaitUntil([&] { return ScreenOf(a.Window()) != following; })) << "the plate shows the hold";
    PostMessageW(b.Window(), WM_COMMAND, ID_HOLD, 0);
    const std::vector<COLORREF> held = ScreenOf(a.Window());
    POINT pt = pt0;
    for (int i = 0; i < 20; i++) {
        const double phi = i * 2 * kPi / 20;
        pt = { ptA.x + (LONG)(200 * std::cos(phi)), ptA.y + 30 + (LONG)(200 * std::sin(phi)) };
        SendCursorTo(pt.x, pt.y);
    }
    ASSERT_TRUE(WaitUntil([&] { return CopiedValue(c) == DegreesFrom(ptC, pt); })) << "the moves arrived";
    EXPECT_TRUE(ScreenOf(a.Window()) == held) << "the held plate, marks and all, stayed as it was";
    EXPECT_EQ(Narrow(strHeldA), Narrow(CopiedValue(a)));
    // Posted after the relays, so B has taken them when it copies.
    const DWORD dwBefore = GetClipboardSequenceNumber();
    PostMessageW(b.Window(), WM_COMMAND, ID_COPY_VALUE, 0);
    WaitUntil([&] { return GetClipboardSequenceNumber() != dwBefore; });
    EXPECT_EQ(Narrow(strHeldB), Narrow(ClipboardText())) << "relayed positions leave a held reading";

    // The last position lies nearer A than the others: the chord lets A follow again.
    EXPECT_EQ(Narrow(strHeldA), Narrow(CopyWithChord())) << "the copy chord copies the held value";
    SendChord('H');
    EXPECT_TRUE(WaitUntil([&] { return CopiedValue(a) == DegreesFrom(ptA, pt); })) << "follows again";
    EXPECT_TRUE(WaitUntil([&] { return ScreenOf(a.Window()) != held; }));
}

// The notice of the refusal is a balloon of the tray icon, which Wine's tray does not show:
// tests/app reads what the program asked of the shell.
TEST_F(Chords, AChordAnotherProgramHoldsStaysWithItWhileTheOthersWork)
{
    ASSERT_TRUE(RegisterHotKey(NULL, 1, MOD_CONTROL | MOD_ALT | MOD_SHIFT, 'C'));
    CGaugeProcess gauge(Folder(L"chords-refused"));
    ASSERT_NE(nullptr, gauge.Open("GENTEN_PT_X=300\r\nGENTEN_PT_Y=300\r\n"));
    ASSERT_TRUE(m_foreign->Focus());
    EXPECT_TRUE(CentreWithChord(gauge.Window(), { 700, 500 }));
    SendChord('C');
    MSG msg;
    EXPECT_TRUE(WaitUntil([&] { return PeekMessageW(&msg, NULL, WM_HOTKEY, WM_HOTKEY, PM_REMOVE) != FALSE; }))
        << "the program that holds the chord gets it";
    UnregisterHotKey(NULL, 1);
}

TEST_F(Chords, TheSettingsFileChoosesTheChords)
{
    CGaugeProcess gauge(Folder(L"chords-ini"));
    ASSERT_NE(nullptr, gauge.Open("HOTKEY_CENTRE=ctrl+alt+F7\r\nHOTKEY_BASE=\r\nHOTKEY_HOLD=Ctrl+Alt+Shift+\r\n"));
    // Whether the gauge holds a chord: the system refuses it to anyone else then.
    auto takenByGauge = [](UINT vk, UINT fs) {
        const bool bFree = RegisterHotKey(NULL, 9, fs, vk) != FALSE;
        if (bFree)
            UnregisterHotKey(NULL, 9);
        return !bFree;
    };
    const UINT kCAS = MOD_CONTROL | MOD_ALT | MOD_SHIFT;
    EXPECT_FALSE(takenByGauge('V', kCAS)) << "the default centre chord is given up for the one set";
    EXPECT_FALSE(takenByGauge('B', kCAS)) << "an empty key turns its chord off";
    EXPECT_TRUE(takenByGauge('H', kCAS)) << "a text that is no chord gives the default";
    EXPECT_TRUE(takenByGauge(VK_F7, MOD_CONTROL | MOD_ALT));
    ASSERT_TRUE(m_foreign->Focus());
    const POINT pt = { 620, 430 };
    SendCursorTo(pt.x, pt.y);
    SendKeys({ VK_CONTROL, VK_MENU, VK_F7 });
    EXPECT_TRUE(WaitUntil([&] { return SamePoint(CentreOf(gauge.Window()), pt); }));
    PostMessageW(gauge.Window(), WM_CLOSE, 0, 0);
    ASSERT_EQ(0u, gauge.WaitExit());
    EXPECT_EQ("Ctrl+Alt+F7", gauge.Ini("HOTKEY_CENTRE"));
    EXPECT_EQ("", gauge.Ini("HOTKEY_BASE"));
    EXPECT_EQ("Ctrl+Alt+Shift+H", gauge.Ini("HOTKEY_HOLD")) << "written back as the default";
    EXPECT_EQ("Ctrl+Alt+Shift+C", gauge.Ini("HOTKEY_COPY"));
}

TEST_F(Chords, TheNearestCopyActsEveryCopyHidesAndTheChordsPassWithTheHook)
{
    CGaugeProcess a(Folder(L"chords-copies"), L"TessA"), b(Folder(L"chords-copies"), L"TessB");
    ASSERT_NE(nullptr, a.Open("GENTEN_PT_X=300\r\nGENTEN_PT_Y=300\r\n"));
    ASSERT_NE(nullptr, b.Open("GENTEN_PT_X=900\r\nGENTEN_PT_Y=600\r\n"));
    ASSERT_TRUE(m_foreign->Focus());
    EXPECT_TRUE(CentreWithChord(b.Window(), { 870, 640 }));
    EXPECT_TRUE(SamePoint(CentreOf(a.Window()), { 300, 300 })) << "only the nearest moved";
    EXPECT_TRUE(CentreWithChord(a.Window(), { 330, 280 }));
    EXPECT_TRUE(SamePoint(CentreOf(b.Window()), { 870, 640 }));

    SendChord('S');
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(a.Window()) && !IsWindowVisible(b.Window()); }));
    // As a user lets go between two presses: longer than the gauge takes to see the key up.
    Sleep(300);
    SendChord('S');
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(a.Window()) && IsWindowVisible(b.Window()); }))
        << "shown: " << IsWindowVisible(a.Window()) << IsWindowVisible(b.Window());

    a.Kill();
    ASSERT_TRUE(m_foreign->Focus());
    EXPECT_TRUE(CentreWithChord(b.Window(), { 310, 290 }, 10000)) << "the heir holds the chords";

    // Handed over as the owner closes: the next copy holds the chords.
    CGaugeProcess c(Folder(L"chords-copies"), L"TessC");
    ASSERT_NE(nullptr, c.Open("GENTEN_PT_X=700\r\nGENTEN_PT_Y=500\r\n"));
    ASSERT_TRUE(m_foreign->Focus());
    EXPECT_TRUE(CentreWithChord(c.Window(), { 720, 470 })) << "the nearest copy, not the owner, acts";
    PostMessageW(b.Window(), WM_CLOSE, 0, 0);
    ASSERT_EQ(0u, b.WaitExit());
    EXPECT_TRUE(CentreWithChord(c.Window(), { 350, 290 })) << "the chords passed with the hook";

    // Held for a second, the copy chord copies as often as a tap does. Injected keys do not
    // repeat under Wine; keys held at the X server's level do, as a user's do.
    if (!HaveXdotool()) {
        GTEST_SKIP() << "no xdotool to hold keys at the X server's level";
    }
    ASSERT_TRUE(RegisterHotKey(NULL, 2, MOD_CONTROL | MOD_ALT | MOD_SHIFT, 'Q'));
    HoldAtXLevel(L"ctrl+alt+shift+q");
    // Posted to this thread while the keys were held, and waiting in its queue.
    int nRepeats = 0;
    MSG msg;
    while (PeekMessageW(&msg, NULL, WM_HOTKEY, WM_HOTKEY, PM_REMOVE))
        nRepeats++;
    UnregisterHotKey(NULL, 2);
    if (nRepeats <= 1) {
        GTEST_SKIP() << "xdotool held no keys at the X server here (" << nRepeats << " chord), so nothing repeats";
    }

    const DWORD dwTap = GetClipboardSequenceNumber();
    CopyWithChord();
    const DWORD nPerCopy = GetClipboardSequenceNumber() - dwTap;
    auto settled = [] {
        DWORD dw = GetClipboardSequenceNumber();
        for (int nStill = 0; nStill < 30; nStill++) {
            Sleep(10);
            if (GetClipboardSequenceNumber() != dw) {
                dw = GetClipboardSequenceNumber();
                nStill = 0;
            }
        }
        return dw;
    };
    const DWORD dwHeld = settled();
    HoldAtXLevel(L"ctrl+alt+shift+c");
    EXPECT_EQ(nPerCopy, settled() - dwHeld) << "acts once until let go";
    // Let go, the chord acts again.
    EXPECT_NE(L"<before>", CopyWithChord());
}

} // namespace
