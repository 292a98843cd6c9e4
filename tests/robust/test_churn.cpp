#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "gauge/Value.h"
#include "tests/e2e/Clipboard.h"
#include "tests/e2e/Driver.h"
#include "tests/e2e/HookOwner.h"
#include "tests/robust/KeyTable.h"
#include "tests/robust/Sizes.h"
#include "tests/support/Files.h"

// Copies of the program started, closed and killed at random while the cursor moves. They
// sit beside this test and load its own hook library, so the test reads the hook's owner.
namespace {

struct Slot {
    const wchar_t* pszProgram;
    POINT ptCentre;
};
const Slot kSlots[] = {
    { L"ChurnA", { 200, 200 } }, { L"ChurnB", { 600, 200 } }, { L"ChurnC", { 1000, 200 } },
    { L"ChurnD", { 300, 650 } }, { L"ChurnE", { 800, 650 } },
};
// Points on the bare desktop, away from every gauge.
const POINT kSights[] = { { 400, 450 }, { 1150, 500 }, { 100, 900 }, { 600, 950 }, { 50, 450 }, { 1200, 80 } };

std::string Narrow(const std::wstring& str)
{
    return std::string(str.begin(), str.end());
}

// One program file and its settings across all its runs.
struct Copy {
    explicit Copy(const Slot& s) : slot(s), process(L"", s.pszProgram) {}
    const Slot& slot;
    CGaugeProcess process;
    bool bRunning = false;

    std::wstring Expected(POINT pt) const
    {
        wchar_t sz[32];
        swprintf(sz, 32, L"%.1f", AngleToOffset(pt.x - slot.ptCentre.x, pt.y - slot.ptCentre.y, 0.0, false));
        return sz;
    }
};

// Moves the cursor about on its own thread until stopped.
class CMover {
public:
    void Start()
    {
        m_bRun = true;
        m_thread = std::thread([this] {
            std::mt19937 rng(0xBEEF);
            while (m_bRun) {
                SendCursorTo((int)(rng() % 1280), (int)(rng() % 1000));
                Sleep(10);
            }
        });
    }
    void Stop()
    {
        m_bRun = false;
        if (m_thread.joinable())
            m_thread.join();
    }
    ~CMover() { Stop(); }

private:
    std::atomic<bool> m_bRun{ false };
    std::thread m_thread;
};

class Churn : public ::testing::Test {
protected:
    void SetUp() override
    {
        SendCursorTo(1150, 500);
        for (const Slot& slot : kSlots) {
            m_copies.emplace_back(new Copy(slot));
            const POINT pt = slot.ptCentre;
            m_copies.back()->process.WriteIni("GENTEN_PT_X=" + std::to_string(pt.x) + "\r\nGENTEN_PT_Y=" + std::to_string(pt.y)
                                              + "\r\n");
        }
    }
    void TearDown() override
    {
        m_mover.Stop();
        for (auto& copy : m_copies)
            if (copy->bRunning)
                Close(*copy);
    }

    void StartCopy(Copy& copy)
    {
        ASSERT_TRUE(copy.process.Start(SW_SHOWNOACTIVATE));
        ASSERT_NE(nullptr, copy.process.WaitWindow()) << Narrow(copy.slot.pszProgram);
        copy.bRunning = true;
        m_nStarts++;
        m_bOwnerKilled = false;
    }

    // Esc, as the user closes it: the settings it writes must be valid and keep its centre.
    void Close(Copy& copy)
    {
        PostMessageW(copy.process.Window(), WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_EQ(0u, copy.process.WaitExit()) << Narrow(copy.slot.pszProgram);
        copy.process.Kill();
        copy.bRunning = false;
        m_nCloses++;
        const WrittenIni ini = ReadWrittenIni(copy.process.IniPath(), true);
        EXPECT_TRUE(ini.problems.empty()) << Narrow(copy.slot.pszProgram) << ": " << ini.problems.front();
        EXPECT_EQ(copy.slot.ptCentre.x, ini.Number("GENTEN_PT_X"));
        EXPECT_EQ(copy.slot.ptCentre.y, ini.Number("GENTEN_PT_Y"));
    }

    void Kill(Copy& copy)
    {
        const HWND hwnd = copy.process.Window();
        if (hwnd == HookOwner()) {
            // The copies left must take the hook themselves: no start comes to their help.
            m_bOwnerKilled = true;
            m_nOwnerKills++;
        }
        copy.process.Kill();
        EXPECT_TRUE(WaitUntil([hwnd] { return !IsWindow(hwnd); }));
        copy.bRunning = false;
        m_nKills++;
    }

    // Every running copy copies what it reads at a bare desktop point. The cursor goes there
    // again while one does not: after a kill, the hook may reach its new owner after the first move.
    void ExpectFollowing()
    {
        m_mover.Stop();
        const POINT pt = kSights[m_nCheckpoints++ % (sizeof(kSights) / sizeof(kSights[0]))];
        m_nCheckpointsAfterOwnerKill += m_bOwnerKilled;
        SendCursorTo(pt.x, pt.y);
        bool bAnyRunning = false;
        for (auto& copy : m_copies) {
            if (!copy->bRunning)
                continue;
            bAnyRunning = true;
            std::wstring strLast;
            EXPECT_TRUE(WaitUntil([&] {
                if ((strLast = CopiedValue(copy->process)) == copy->Expected(pt))
                    return true;
                SendCursorTo(pt.x, pt.y);
                return false;
            }, 3000)) << Narrow(copy->slot.pszProgram) << " at cursor " << pt.x << "," << pt.y << ": expected "
                      << Narrow(copy->Expected(pt)) << ", copied " << Narrow(strLast);
        }
        if (bAnyRunning) {
            EXPECT_NE(nullptr, Owner()) << "the hook belongs to no copy running";
        }
        m_mover.Start();
    }

    Copy* Pick(bool bRunning, bool bMayOwnHook)
    {
        std::vector<Copy*> candidates;
        for (auto& copy : m_copies)
            if (copy->bRunning == bRunning && (bMayOwnHook || copy->process.Window() != HookOwner()))
                candidates.push_back(copy.get());
        return candidates.empty() ? nullptr : candidates[m_rng() % candidates.size()];
    }

    // One random step: start a copy, close one, kill one, or only let the cursor move.
    void Step(bool bMayKillOwner)
    {
        Copy* pStopped = Pick(false, true);
        Copy* pRunning = Pick(true, true);
        switch (pRunning == nullptr ? 0 : m_rng() % 5) {
        case 0:
        case 1:
            if (pStopped != nullptr) {
                StartCopy(*pStopped);
                break;
            }
            [[fallthrough]];
        case 2:
            Close(*pRunning);
            break;
        case 3:
            if (Copy* pVictim = Pick(true, bMayKillOwner))
                Kill(*pVictim);
            break;
        default:
            Sleep(200);
            break;
        }
    }

    Copy* Owner()
    {
        for (auto& copy : m_copies)
            if (copy->bRunning && copy->process.Window() == HookOwner())
                return copy.get();
        return nullptr;
    }

    std::mt19937 m_rng{ 0xC4A2 };
    std::vector<std::unique_ptr<Copy>> m_copies;
    CMover m_mover;
    // The hook's owner was killed and no copy has started since.
    bool m_bOwnerKilled = false;
    int m_nStarts = 0, m_nCloses = 0, m_nKills = 0, m_nOwnerKills = 0, m_nCheckpoints = 0;
    int m_nCheckpointsAfterOwnerKill = 0;
};

} // namespace

TEST_F(Churn, KillingACopyThatDoesNotOwnTheHookLeavesTheHandOverIntact)
{
    Copy& a = *m_copies[0];
    Copy& b = *m_copies[1];
    Copy& c = *m_copies[2];
    StartCopy(a);
    StartCopy(b);
    StartCopy(c);
    ExpectFollowing();
    ASSERT_EQ(a.process.Window(), HookOwner());
    // B is listed first in A's list; the hook must pass over it to C.
    Kill(b);
    Close(a);
    ExpectFollowing();
    EXPECT_EQ(c.process.Window(), HookOwner());
}

TEST_F(Churn, ACopyStartedJustAfterTheOwnerWasKilledJoinsWhicheverCopyTakesTheHook)
{
    Copy& a = *m_copies[0];
    Copy& b = *m_copies[1];
    Copy& c = *m_copies[2];
    Copy& d = *m_copies[3];
    StartCopy(a);
    StartCopy(b);
    StartCopy(c);
    ASSERT_EQ(a.process.Window(), HookOwner());
    // D races B and C for the hook A left.
    Kill(a);
    StartCopy(d);
    ExpectFollowing();
    // Closing the new owner hands the hook to one of the others.
    Copy* pOwner = Owner();
    ASSERT_NE(nullptr, pOwner);
    Close(*pOwner);
    ExpectFollowing();
    EXPECT_NE(nullptr, Owner());
}

TEST_F(Churn, CopiesStartedClosedAndKilledAtRandomWhileTheCursorMoves)
{
    const int nSteps = SizeFor(24, 150);
    m_mover.Start();
    // First only copies that do not own the hook are killed.
    for (int i = 0; i < nSteps; i++) {
        Step(false);
        ExpectFollowing();
    }
    ASSERT_FALSE(HasFailure());
    // Then the owner is killed too, and the next checkpoint comes before any start.
    if (Copy* pOwner = Owner())
        Kill(*pOwner);
    ExpectFollowing();
    for (int i = 0; i < nSteps / 2; i++) {
        Step(true);
        ExpectFollowing();
    }
    // Last, every copy running and their owners killed one after the other, with no start.
    while (Copy* pStopped = Pick(false, true))
        StartCopy(*pStopped);
    ExpectFollowing();
    for (Copy* pOwner = Owner(); pOwner != nullptr && Pick(true, false) != nullptr; pOwner = Owner()) {
        Kill(*pOwner);
        ExpectFollowing();
    }
    std::printf("churn, %s: %d starts, %d closes, %d kills (%d of the hook's owner), %d checkpoints, %d of them "
                "after the owner was killed and before any start\n",
                SizeName(), m_nStarts, m_nCloses, m_nKills, m_nOwnerKills, m_nCheckpoints, m_nCheckpointsAfterOwnerKill);
}
