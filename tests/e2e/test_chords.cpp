// The chords as a user gives them while working in another program: centre and base to the
// cursor, copying and holding the reading, across copies of the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Clipboard.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/HookOwner.h"
#include "tests/e2e/Input.h"
#include "tests/support/Files.h"

namespace {

const UINT kCentreQuery = 0x8090;
const WPARAM kHold = 32786;
const double kPi = 3.141592653589793;

std::string Narrow(const std::wstring& str)
{
    return std::string(str.begin(), str.end());
}

// Ctrl, Alt and Shift with the key, in one stream: the chord reaches the system at once.
void SendChord(WORD vk, DWORD msHeld = 0)
{
    const WORD keys[] = { VK_CONTROL, VK_MENU, VK_SHIFT, vk };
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
    if (msHeld != 0)
        Sleep(msHeld);
    SendInput((UINT)ups.size(), ups.data(), sizeof(INPUT));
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
    void Run()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (msg == WM_DESTROY)
                PostQuitMessage(0);
            return DefWindowProcW(hwnd, msg, wParam, lParam);
        };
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
    if (SendMessageTimeoutW(hwnd, kCentreQuery, 0, 0, SMTO_ABORTIFHUNG, 2000, &dw) == 0)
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
    { { 400, 300 }, { 600, 300 }, { 500, 450 } },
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
    static std::wstring CopyWithChord(DWORD msHeld = 0)
    {
        PutOnClipboard(NULL, L"<before>");
        const DWORD dwBefore = GetClipboardSequenceNumber();
        SendChord('C', msHeld);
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
        CGaugeProcess gauge(L"chords-triangles");
        char szIni[128];
        std::snprintf(szIni, sizeof(szIni), "SHAPE_KIND=360\r\nTESSMAR_RADIUS=80\r\nSOKUTEI_KIND=%d\r\nREVERSE_F=%d\r\n",
                      run.nUnit, run.bReverse ? 1 : 0);
        ASSERT_NE(nullptr, gauge.Open(szIni));
        ASSERT_TRUE(m_foreign->Focus());
        Triangle tLast = {};
        for (int i = run.nFirst; i < run.nFirst + run.nCount; i++) {
            const Triangle& t = kTriangles[i];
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

} // namespace
