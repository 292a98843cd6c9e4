#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "app/PaintPacing.h"
#include "app/Window.h"
#include "app/WndProc.h"
#include "gauge/Angles.h"
#include "gauge/View.h"
#include "hook/HookMouse.h"
#include "hook/Messages.h"
#include "tests/support/GaugeFixture.h"

namespace {

TEST(PaintPacing, RefreshRateFallsBackToSixtyWhenTheSettingsLeaveItToTheHardware)
{
    EXPECT_DOUBLE_EQ(60.0, RefreshRateOf(0));
    EXPECT_DOUBLE_EQ(60.0, RefreshRateOf(1));
    EXPECT_DOUBLE_EQ(75.0, RefreshRateOf(75));
    EXPECT_DOUBLE_EQ(144.0, RefreshRateOf(144));
}

TEST(PaintPacing, AStreamWaitsForTheRefreshAndAFastOneForItsNextPosition)
{
    const double kPeriod = 1.0 / 60.0;
    struct Case {
        const char* pszCase;
        double dSincePaint;
        int nStreamed;
        bool bAfterRefresh;
        PaintWait wait;
    };
    const Case kCases[] = {
        { "first position after a pause, just after a paint", 0.002, 0, false, { 0, false } },
        { "first position after a pause, long after a paint", 0.5, 0, false, { 0, false } },
        { "streaming, just after a paint", 0.0, 1, false, { 17, false } },
        { "streaming, 5 ms after a paint", 0.005, 2, false, { 12, false } },
        { "streaming fast, 16.5 ms after a paint", 0.0165, 8, false, { 1, false } },
        { "streaming slowly, the refresh over", kPeriod, 2, false, { 0, false } },
        { "streaming fast, the refresh just over", kPeriod, 4, false, { 5, true } },
        { "streaming fast, a position came after the refresh", kPeriod + 0.001, 4, true, { 0, false } },
        { "streaming fast, a gap past the refresh and none came", kPeriod * 1.25, 4, false, { 0, false } },
        { "streaming, long after the last paint", 0.3, 5, false, { 0, false } },
    };
    for (const Case& c : kCases) {
        const PaintWait wait = PaintWaitFor(c.dSincePaint, c.nStreamed, c.bAfterRefresh, kPeriod);
        EXPECT_EQ(c.wait.dwMs, wait.dwMs) << c.pszCase;
        EXPECT_EQ(c.wait.bPositionsWake, wait.bPositionsWake) << c.pszCase;
    }
}

const POINT kCentre = { 400, 300 };
const int kPositions = 80;
const DWORD kmsBetween = 5;

double Seconds()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)f.QuadPart;
}

// The display's refresh period as the platform reports it.
double DisplayPeriod()
{
    DEVMODEW dm = {};
    dm.dmSize = sizeof(dm);
    if (!EnumDisplaySettingsW(NULL, ENUM_CURRENT_SETTINGS, &dm) || dm.dmDisplayFrequency <= 1)
        return 1.0 / 60.0;
    return 1.0 / dm.dmDisplayFrequency;
}

struct Paint {
    double dStart;
    double dMeasured;
};
std::vector<Paint> g_paints;
std::vector<std::pair<WPARAM, LPARAM>> g_positions;
int g_nTimers = 0;

LRESULT CALLBACK RecordingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        g_paints.push_back({ Seconds(), g_view.m_dMeasured });
    if (message == WM_TIMER)
        g_nTimers++;
    if (message == WM_APP_MOUSEPOS)
        g_positions.push_back({ wParam, lParam });
    return GaugeWndProc(hwnd, message, wParam, lParam);
}

double DirectionOf(int i)
{
    return 10.0 + 2.0 * i;
}

POINT PositionOf(int i)
{
    const double d = DegreesToRadians(DirectionOf(i));
    return { kCentre.x + (LONG)std::lround(100 * std::cos(d)), kCentre.y + (LONG)std::lround(100 * std::sin(d)) };
}

// The angle the gauge (base line pointing right, not reversed) measures for that position.
double AngleOf(int i)
{
    const POINT pt = PositionOf(i);
    return std::atan2((double)(pt.y - kCentre.y), (double)(pt.x - kCentre.x)) * 180.0 / kPi;
}

double CpuSeconds(HANDLE hThread)
{
    FILETIME ftCreate, ftExit, ftKernel, ftUser;
    GetThreadTimes(hThread, &ftCreate, &ftExit, &ftKernel, &ftUser);
    const auto seconds = [](FILETIME ft) {
        return (double)(((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime) / 1e7;
    };
    return seconds(ftKernel) + seconds(ftUser);
}

// What the other thread saw while the program's own loop ran the gauge.
struct Stream {
    double dFirstPost = 0;
    double dLastPost = 0;
    double dStreamCpu = 0;
    double dIdleCpu = 0;
    double dIdleSeconds = 0;
    bool bLastMarkShown = false;
    std::vector<double> otherMarksShown;
};

bool ScreenMarkAt(HWND hwnd, double dDirection)
{
    POINT pt = PointAt(g_view.m_nRadius - 5, 0, false, DegreesToRadians(dDirection));
    pt = { pt.x + g_view.m_ptOriginClient.x, pt.y + g_view.m_ptOriginClient.y };
    ClientToScreen(hwnd, &pt);
    HDC hdc = GetDC(NULL);
    const COLORREF cr = GetPixel(hdc, pt.x, pt.y);
    ReleaseDC(NULL, hdc);
    return cr == g_view.m_crValue;
}

// Posts the stream as the owner of the hook relays it, waits until the last paint has been
// given its chance, reads the screen, and closes the gauge.
void PostStream(HWND hwnd, HANDLE hLoopThread, Stream& s)
{
    Sleep(150);
    const double dCpu0 = CpuSeconds(hLoopThread);
    for (int i = 0; i < kPositions; i++) {
        while (i > 0 && Seconds() < s.dFirstPost + i * kmsBetween / 1000.0)
            Sleep(1);
        PostMessageW(hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos(PositionOf(i)));
        s.dLastPost = Seconds();
        if (i == 0)
            s.dFirstPost = s.dLastPost;
    }
    s.dStreamCpu = CpuSeconds(hLoopThread) - dCpu0;
    Sleep(200);
    const double dIdle0 = Seconds();
    const double dIdleCpu0 = CpuSeconds(hLoopThread);
    Sleep(300);
    s.dIdleCpu = CpuSeconds(hLoopThread) - dIdleCpu0;
    s.dIdleSeconds = Seconds() - dIdle0;
    s.bLastMarkShown = ScreenMarkAt(hwnd, DirectionOf(kPositions - 1));
    for (int i : { 0, kPositions / 2, kPositions - 10 })
        if (ScreenMarkAt(hwnd, DirectionOf(i)))
            s.otherMarksShown.push_back(DirectionOf(i));
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

class PacedLoop : public GaugeWindowTest {
protected:
    void SetUp() override
    {
        // The cursor rests away from the gauge, so no real move interferes.
        SetCursorPos(1270, 10);
        ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=400\r\nGENTEN_PT_Y=300\r\nTEMAE=1\r\n"));
        g_paints.clear();
        g_positions.clear();
        g_nTimers = 0;
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingWndProc));
    }
};

} // namespace

TEST_F(PacedLoop, AStreamPaintsOncePerRefreshAndEndsOnItsLastPosition)
{
    HANDLE hLoopThread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetCurrentThreadId());
    ASSERT_NE(nullptr, hLoopThread);
    Stream s;
    const HWND hwnd = m_hwnd;
    std::thread poster([hwnd, hLoopThread, &s] { PostStream(hwnd, hLoopThread, s); });
    // The program's own loop runs the gauge until the close above ends it.
    RunMessageLoop(NULL);
    poster.join();
    CloseHandle(hLoopThread);
    m_hwnd = NULL;

    std::vector<Paint> stream;
    for (const Paint& p : g_paints)
        if (p.dStart >= s.dFirstPost)
            stream.push_back(p);
    std::printf("%d positions in %.0f ms: %d paints; loop thread %.0f ms of CPU while they streamed, %.0f ms in "
                "%.0f ms of rest; first paint %.1f ms after the first position\n",
                kPositions, (s.dLastPost - s.dFirstPost) * 1e3, (int)stream.size(), s.dStreamCpu * 1e3,
                s.dIdleCpu * 1e3, s.dIdleSeconds * 1e3,
                stream.empty() ? -1.0 : (stream[0].dStart - s.dFirstPost) * 1e3);

    ASSERT_FALSE(stream.empty());
    // Paints kept coming while the positions streamed, not only once they ended.
    EXPECT_GE(stream.size(), 4u);
    const double dPeriod = DisplayPeriod();
    int nTooSoon = 0;
    double dShortest = INFINITY;
    for (size_t i = 1; i < stream.size(); i++) {
        const double dGap = stream[i].dStart - stream[i - 1].dStart;
        dShortest = std::min(dShortest, dGap);
        nTooSoon += dGap < dPeriod - 0.0005;
    }
    EXPECT_EQ(0, nTooSoon) << "paints less than a refresh apart; the shortest gap " << dShortest * 1e3 << " ms";
    // The last paint came after the last position and showed it; the screen shows it too.
    EXPECT_GT(stream.back().dStart, s.dLastPost);
    EXPECT_DOUBLE_EQ(AngleOf(kPositions - 1), stream.back().dMeasured);
    EXPECT_TRUE(s.bLastMarkShown);
    EXPECT_TRUE(s.otherMarksShown.empty()) << "an earlier mark still shows at " << s.otherMarksShown[0];
    // Holding paints back needs no timer, and the resting loop waits without spinning.
    EXPECT_EQ(0, g_nTimers);
    EXPECT_LT(s.dIdleCpu, 0.05);
    EXPECT_LT(s.dStreamCpu, 0.5 * (s.dLastPost - s.dFirstPost));
}

// Of positions queued in a row only the newest is taken, and one the hook itself posted among
// them keeps it a position to relay to the other copies; a message between two keeps its place.
TEST_F(PacedLoop, OfPositionsQueuedInARowOnlyTheNewestIsTaken)
{
    const HWND hwnd = m_hwnd;
    PostMessageW(hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos(PositionOf(0)));
    PostMessageW(hwnd, WM_APP_MOUSEPOS, 1, PackCursorPos(PositionOf(1)));
    PostMessageW(hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos(PositionOf(2)));
    PostMessageW(hwnd, WM_NULL, 0, 0);
    for (int i : { 3, 4 })
        PostMessageW(hwnd, WM_APP_MOUSEPOS, 0, PackCursorPos(PositionOf(i)));
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    RunMessageLoop(NULL);
    m_hwnd = NULL;

    const std::vector<std::pair<WPARAM, LPARAM>> expected = { { 1, PackCursorPos(PositionOf(2)) },
                                                              { 0, PackCursorPos(PositionOf(4)) } };
    EXPECT_EQ(expected, g_positions);
}
