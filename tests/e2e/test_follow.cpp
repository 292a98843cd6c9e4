#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "hook/Messages.h"
#include "res/resource.h"
#include "tests/e2e/Clipboard.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/HookOwner.h"

namespace {

// Pixels of exactly the value colour within a distance of a screen point, shifted so that
// their bounding box starts at (0, 0): the shape of the value text wherever the plate puts it.
std::vector<POINT> InkShape(HDC hdc, int cx, int cy, POINT ptCentre, int nRadius)
{
    const COLORREF crValue = 0x000080;
    std::vector<POINT> ink;
    LONG xMin = LONG_MAX, yMin = LONG_MAX;
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            const int dx = x - ptCentre.x, dy = y - ptCentre.y;
            if (dx * dx + dy * dy <= nRadius * nRadius && GetPixel(hdc, x, y) == crValue) {
                ink.push_back({ x, y });
                xMin = std::min(xMin, (LONG)x);
                yMin = std::min(yMin, (LONG)y);
            }
        }
    for (POINT& pt : ink)
        pt = { pt.x - xMin, pt.y - yMin };
    return ink;
}

// What the screen shows within 96 pixels of the gauge's centre, in the value colour.
std::vector<POINT> ScreenInk(POINT ptCentre)
{
    const int n = 96;
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, 2 * n + 1, 2 * n + 1);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, 2 * n + 1, 2 * n + 1, hdcScreen, ptCentre.x - n, ptCentre.y - n, SRCCOPY);
    ReleaseDC(NULL, hdcScreen);
    std::vector<POINT> ink = InkShape(hdc, 2 * n + 1, 2 * n + 1, { n, n }, n);
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
    return ink;
}

// The text written in the gauge's value font and colour, upright.
std::vector<POINT> TextInk(const std::wstring& str)
{
    LOGFONTW lf = {};
    lf.lfHeight = -14;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lstrcpynW(lf.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE);
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, 100, 40);
    ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    RECT rc = { 0, 0, 100, 40 };
    HBRUSH hbr = CreateSolidBrush(0xFFFF80);
    FillRect(hdc, &rc, hbr);
    DeleteObject(hbr);
    HFONT hfont = CreateFontIndirectW(&lf);
    HGDIOBJ hOldFont = SelectObject(hdc, hfont);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, 0x000080);
    TextOutW(hdc, 10, 10, str.c_str(), (int)str.size());
    SelectObject(hdc, hOldFont);
    DeleteObject(hfont);
    std::vector<POINT> ink = InkShape(hdc, 100, 40, { 50, 20 }, 60);
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
    return ink;
}

bool SameShape(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](POINT p, POINT q) { return p.x == q.x && p.y == q.y; });
}

std::string Narrow(const std::wstring& str)
{
    return std::string(str.begin(), str.end());
}

// Gauge centres, well apart; the test positions below keep the cursor over the bare desktop.
const char* const kIniA = "GENTEN_PT_X=300\r\nGENTEN_PT_Y=300\r\n";
const char* const kIniB = "GENTEN_PT_X=700\r\nGENTEN_PT_Y=300\r\n";
const char* const kIniC = "GENTEN_PT_X=500\r\nGENTEN_PT_Y=700\r\n";
const char* const kIniD = "GENTEN_PT_X=1050\r\nGENTEN_PT_Y=700\r\n";

// A cursor position and what each of the three gauges reads there (degrees, one decimal).
struct Sight {
    POINT pt;
    const wchar_t* pszA;
    const wchar_t* pszB;
    const wchar_t* pszC;
};
const Sight kSights[] = {
    { { 500, 300 }, L"0.0", L"180.0", L"270.0" },
    { { 300, 700 }, L"90.0", L"135.0", L"180.0" },
    { { 700, 700 }, L"45.0", L"90.0", L"0.0" },
    { { 500, 500 }, L"45.0", L"135.0", L"270.0" },
};

class Copies : public ::testing::Test {
protected:
    void SetUp() override { SendCursorTo(1100, 900); }

    // Copies of the program that share one hook library, each with its own settings file.
    // Beside the test, they share the test's library too, and the test reads the hook's owner.
    CGaugeProcess& Start(const wchar_t* pszProgram, const char* pszIni, const wchar_t* pszFolder = L"copies")
    {
        m_gauges.push_back(std::make_unique<CGaugeProcess>(pszFolder, pszProgram));
        CGaugeProcess& gauge = *m_gauges.back();
        gauge.WriteIni(pszIni);
        EXPECT_TRUE(gauge.Start());
        EXPECT_NE(nullptr, gauge.WaitWindow());
        return gauge;
    }

    static void Close(CGaugeProcess& gauge) { EXPECT_EQ(0u, gauge.CloseWithEsc()); }

    // Moves the cursor and waits until every gauge copies what it should read there.
    static void ExpectFollowing(const POINT& pt, const std::vector<std::pair<const CGaugeProcess*, const wchar_t*>>& expected)
    {
        SendCursorTo(pt.x, pt.y);
        for (const auto& e : expected) {
            std::wstring strLast;
            const bool bFollowed = WaitUntil([&] { return (strLast = CopiedValue(*e.first)) == e.second; }, 3000);
            EXPECT_TRUE(bFollowed) << "cursor " << pt.x << "," << pt.y << ": expected " << Narrow(e.second)
                                   << ", copied " << Narrow(strLast);
        }
    }

    // After the hook's owner was killed: moves the cursor until every copy copies what it should
    // read there, within msBudget of dwKilled. The new owner's hook may only see the later moves.
    static void ExpectFollowingWithin(DWORD dwKilled, DWORD msBudget, const POINT& pt,
                                      std::initializer_list<std::pair<const CGaugeProcess*, const wchar_t*>> expected)
    {
        std::vector<std::wstring> copied(expected.size());
        bool bAll = false;
        while (!bAll && GetTickCount() - dwKilled < msBudget) {
            SendCursorTo(pt.x, pt.y);
            bAll = true;
            size_t i = 0;
            for (const auto& e : expected) {
                copied[i] = CopiedValue(*e.first);
                bAll = bAll && copied[i] == e.second;
                i++;
            }
        }
        const DWORD msTaken = GetTickCount() - dwKilled;
        size_t i = 0;
        for (const auto& e : expected) {
            EXPECT_EQ(Narrow(e.second), Narrow(copied[i])) << "cursor " << pt.x << "," << pt.y << ", copy " << i
                                                            << ", " << msTaken << " ms after the kill";
            i++;
        }
    }

    // Destroying a process object ends a copy that is still running.
    std::vector<std::unique_ptr<CGaugeProcess>> m_gauges;
};

} // namespace

// Three copies follow the cursor; they close one by one, the hook's owner first or last, and
// the ones left go on following: a closing owner hands the hook on, any other just leaves.
TEST_F(Copies, TheCopiesLeftFollowWhicheverCloses)
{
    const struct {
        const char* pszOrder;
        int nClosing[2];   // A 0, B 1, C 2; the last one closes at the end
    } rows[] = {
        { "owner first", { 0, 1 } },
        { "owner last", { 1, 2 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszOrder);
        CGaugeProcess* gauges[] = { &Start(L"TessA", kIniA), &Start(L"TessB", kIniB), &Start(L"TessC", kIniC) };
        bool bOpen[] = { true, true, true };
        auto expectOpenFollowing = [&](const Sight& sight) {
            const wchar_t* const readings[] = { sight.pszA, sight.pszB, sight.pszC };
            std::vector<std::pair<const CGaugeProcess*, const wchar_t*>> expected;
            for (int i = 0; i < 3; i++)
                if (bOpen[i])
                    expected.push_back({ gauges[i], readings[i] });
            ExpectFollowing(sight.pt, expected);
        };
        expectOpenFollowing(kSights[0]);

        // A copy told to list itself, or to unlist a window it never listed, goes on as before.
        PostMessageW(gauges[1]->Window(), WM_APP_PLURAL, 2, (LPARAM)gauges[1]->Window());
        PostMessageW(gauges[0]->Window(), WM_APP_PLURAL, 3, (LPARAM)GetDesktopWindow());
        PostMessageW(gauges[2]->Window(), WM_APP_PLURAL, 3, (LPARAM)GetDesktopWindow());
        expectOpenFollowing(kSights[1]);

        for (int k = 0; k < 2; k++) {
            Close(*gauges[row.nClosing[k]]);
            bOpen[row.nClosing[k]] = false;
            expectOpenFollowing(kSights[2 + k]);
        }
        for (int i = 0; i < 3; i++)
            if (bOpen[i])
                Close(*gauges[i]);
    }
}

TEST_F(Copies, TheNextCopyOwnsTheHookAfterTheLastOneClosedOrWasKilled)
{
    CGaugeProcess& a = Start(L"TessA", kIniA);
    ExpectFollowing(kSights[0].pt, { { &a, kSights[0].pszA } });
    Close(a);
    CGaugeProcess& b = Start(L"TessB", kIniB);
    ExpectFollowing(kSights[1].pt, { { &b, kSights[1].pszB } });

    // A killed owner leaves its state in the library; the next copy takes over all the same.
    b.Kill();
    CGaugeProcess& c = Start(L"TessC", kIniC);
    ExpectFollowing(kSights[2].pt, { { &c, kSights[2].pszC } });
    Close(c);
}

TEST_F(Copies, AKilledOwnersCopiesTakeTheHookThemselvesWithinASecond)
{
    CGaugeProcess& a = Start(L"TessA", kIniA, L"");
    CGaugeProcess& b = Start(L"TessB", kIniB, L"");
    CGaugeProcess& c = Start(L"TessC", kIniC, L"");
    const Sight& s0 = kSights[0];
    ExpectFollowing(s0.pt, { { &a, s0.pszA }, { &b, s0.pszB }, { &c, s0.pszC } });
    ASSERT_EQ(a.Window(), HookOwner());

    // No copy starts after the kill: B and C notice A's end and one of them takes the hook.
    a.Kill();
    const Sight& s1 = kSights[1];
    ExpectFollowingWithin(GetTickCount(), 1000, s1.pt, { { &b, s1.pszB }, { &c, s1.pszC } });
    const HWND hwndOwner = HookOwner();
    ASSERT_TRUE(hwndOwner == b.Window() || hwndOwner == c.Window()) << "the hook belongs to neither copy left";

    // The new owner killed in turn: the last copy takes the hook.
    CGaugeProcess& owner = hwndOwner == b.Window() ? b : c;
    CGaugeProcess& last = hwndOwner == b.Window() ? c : b;
    owner.Kill();
    const Sight& s2 = kSights[2];
    ExpectFollowingWithin(GetTickCount(), 1000, s2.pt, { { &last, &last == &b ? s2.pszB : s2.pszC } });
    EXPECT_EQ(last.Window(), HookOwner());
    Close(last);
}

TEST_F(Copies, AfterAHandOverTheOthersWaitOnTheNewOwner)
{
    CGaugeProcess& a = Start(L"TessA", kIniA, L"");
    CGaugeProcess& b = Start(L"TessB", kIniB, L"");
    CGaugeProcess& c = Start(L"TessC", kIniC, L"");
    const Sight& s0 = kSights[0];
    ExpectFollowing(s0.pt, { { &a, s0.pszA }, { &b, s0.pszB }, { &c, s0.pszC } });
    // C waited on A, whose process ends after it handed the hook to B: C leaves it to B.
    Close(a);
    EXPECT_TRUE(WaitUntil([&b] { return HookOwner() == b.Window(); }, 3000)) << "the hook went past the heir";
    const Sight& s1 = kSights[1];
    ExpectFollowing(s1.pt, { { &b, s1.pszB }, { &c, s1.pszC } });
    b.Kill();
    const Sight& s2 = kSights[2];
    ExpectFollowingWithin(GetTickCount(), 1000, s2.pt, { { &c, s2.pszC } });
    EXPECT_EQ(c.Window(), HookOwner());
    Close(c);
}

TEST_F(Copies, ANewcomerListsTheOwnerFirstAndTheOthersInTheOrderTheyStarted)
{
    CGaugeProcess& a = Start(L"TessA", kIniA, L"");
    CGaugeProcess& b = Start(L"TessB", kIniB, L"");
    CGaugeProcess& c = Start(L"TessC", kIniC, L"");
    CGaugeProcess& d = Start(L"TessD", kIniD, L"");
    ExpectFollowing({ 700, 700 }, { { &a, L"45.0" }, { &b, L"90.0" }, { &c, L"0.0" }, { &d, L"180.0" } });
    ASSERT_EQ(a.Window(), HookOwner());

    // Only D is awake when A dies, so D takes the hook and hands it on by its own list.
    b.Freeze();
    c.Freeze();
    a.Kill();
    const bool bTaken = WaitUntil([&d] { return HookOwner() == d.Window(); }, 3000);
    b.Thaw();
    c.Thaw();
    ASSERT_TRUE(bTaken) << "the hook went to no copy awake";
    ExpectFollowing({ 300, 700 }, { { &b, L"135.0" }, { &c, L"180.0" }, { &d, L"180.0" } });

    // D listed B, started before C, ahead of it: the hook goes where A would have handed it.
    Close(d);
    EXPECT_TRUE(WaitUntil([&b] { return HookOwner() == b.Window(); }, 3000)) << "the hook went to C";
    ExpectFollowing({ 500, 300 }, { { &b, L"180.0" }, { &c, L"270.0" } });
    Close(c);
    Close(b);
}

TEST(Clipboard, CopyFailsCleanlyWhileAnotherProcessHoldsTheClipboard)
{
    CGaugeProcess gauge(L"clipboard-held");
    gauge.WriteIni(kIniA);
    ASSERT_TRUE(gauge.Start());
    ASSERT_NE(nullptr, gauge.WaitWindow());
    SendCursorTo(500, 300);
    ASSERT_TRUE(WaitUntil([&] { return CopiedValue(gauge) == L"0.0"; }));

    HWND hwndHolder = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    PutOnClipboard(hwndHolder, L"kept");
    ASSERT_TRUE(OpenClipboard(hwndHolder));
    // Sent, so the copy has been tried by the time this returns.
    SendMessageW(gauge.Window(), WM_COMMAND, ID_COPY_VALUE, 0);
    CloseClipboard();
    EXPECT_EQ(L"kept", ClipboardText());

    // The gauge is unharmed: the next copy goes through.
    EXPECT_EQ(L"0.0", CopiedValue(gauge));
    DestroyWindow(hwndHolder);
    EXPECT_EQ(0u, gauge.CloseWithEsc());
}

TEST(Clipboard, CtrlCCopiesExactlyTheTextThePlateShows)
{
    CGaugeProcess gauge(L"clipboard-ctrl-c");
    gauge.WriteIni(kIniA);
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    SendCursorTo(500, 500);
    ASSERT_TRUE(WaitUntil([&] { return CopiedValue(gauge) == L"45.0"; }));

    PutOnClipboard(NULL, L"before");
    SetForegroundWindow(hwnd);
    ASSERT_TRUE(WaitUntil([hwnd] { return GetForegroundWindow() == hwnd; }));
    INPUT keys[4] = {};
    for (INPUT& k : keys)
        k.type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_CONTROL;
    keys[1].ki.wVk = 'C';
    keys[2].ki.wVk = 'C';
    keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
    keys[3].ki.wVk = VK_CONTROL;
    keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, keys, sizeof(INPUT));
    EXPECT_TRUE(WaitUntil([] { return ClipboardText() == L"45.0"; })) << Narrow(ClipboardText());

    // The screen shows that very text near the centre, in the value colour and font.
    const std::vector<POINT> text = TextInk(ClipboardText());
    ASSERT_GT(text.size(), 10u);
    EXPECT_TRUE(WaitUntil([&text] { return SameShape(text, ScreenInk({ 300, 300 })); }))
        << ScreenInk({ 300, 300 }).size() << " value-coloured pixels on the screen, " << text.size() << " in the text";
    PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(0u, gauge.WaitExit());
}
