#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <vector>

#include "copies/Plural.h"
#include "hook/Messages.h"

namespace {

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Posted& o) const { return message == o.message && wParam == o.wParam && lParam == o.lParam; }
};

// A failure names the messages, a stray one included.
void PrintTo(const Posted& p, std::ostream* os)
{
    *os << std::hex << "{0x" << p.message << ", 0x" << p.wParam << ", 0x" << p.lParam << "}" << std::dec;
}

const std::vector<Posted> kNothing;

// A message-only window that stands for another copy's gauge and keeps what was posted to it.
class CProbe {
public:
    CProbe() : m_hwnd(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL)) {}
    ~CProbe() { DestroyWindow(m_hwnd); }
    CProbe(const CProbe&) = delete;
    CProbe& operator=(const CProbe&) = delete;

    HWND Hwnd() const { return m_hwnd; }
    LPARAM Param() const { return reinterpret_cast<LPARAM>(m_hwnd); }

    std::vector<Posted> Take() const
    {
        std::vector<Posted> posted;
        MSG msg;
        while (PeekMessageW(&msg, m_hwnd, 0, 0, PM_REMOVE))
            posted.push_back({ msg.message, msg.wParam, msg.lParam });
        return posted;
    }

private:
    HWND m_hwnd;
};

Posted Plural(WPARAM wParam, const CProbe& probe)
{
    return { WM_APP_PLURAL, wParam, probe.Param() };
}

std::vector<HWND> Listed(const CPlural::CTanList<HWND>& list)
{
    std::vector<HWND> hwnds;
    list.ForEach([&hwnds](HWND hwnd) { hwnds.push_back(hwnd); });
    return hwnds;
}

class Cooperation : public ::testing::Test {
protected:
    void TearDown() override { g_plural.m_list.RemoveAll(); }
};

} // namespace

TEST(TanList, AppendsAtTheTailAndUnlinksTheFirstMatch)
{
    CPlural::CTanList<HWND> list;
    const HWND a = (HWND)1, b = (HWND)2, c = (HWND)3;
    EXPECT_TRUE(list.IsEmpty());
    list.Remove(a);
    list.AddTail(a);
    list.AddTail(b);
    list.AddTail(c);
    list.AddTail(b);
    EXPECT_EQ((std::vector<HWND>{ a, b, c, b }), Listed(list));
    list.Remove(b);
    EXPECT_EQ((std::vector<HWND>{ a, c, b }), Listed(list));
    list.Remove((HWND)9);
    EXPECT_EQ((std::vector<HWND>{ a, c, b }), Listed(list));
    // Removing the tail moves it back, so the next entry still lands at the end.
    list.Remove(b);
    list.AddTail((HWND)4);
    EXPECT_EQ((std::vector<HWND>{ a, c, (HWND)4 }), Listed(list));
    list.Remove(a);
    EXPECT_EQ((std::vector<HWND>{ c, (HWND)4 }), Listed(list));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(b);
    EXPECT_EQ((std::vector<HWND>{ b }), Listed(list));
}

TEST_F(Cooperation, OwnerIntroducesEachNewcomerToEveryCopy)
{
    CProbe owner, b, c, d;
    OnPluralMessage(owner.Hwnd(), 1, b.Param());
    EXPECT_EQ((std::vector<Posted>{ Plural(2, owner) }), b.Take());

    OnPluralMessage(owner.Hwnd(), 1, c.Param());
    EXPECT_EQ((std::vector<Posted>{ Plural(2, owner), Plural(2, b) }), c.Take());
    EXPECT_EQ((std::vector<Posted>{ Plural(2, c) }), b.Take());

    OnPluralMessage(owner.Hwnd(), 1, d.Param());
    EXPECT_EQ((std::vector<Posted>{ Plural(2, owner), Plural(2, b), Plural(2, c) }), d.Take());
    EXPECT_EQ((std::vector<Posted>{ Plural(2, d) }), b.Take());
    EXPECT_EQ((std::vector<Posted>{ Plural(2, d) }), c.Take());
    EXPECT_EQ((std::vector<HWND>{ b.Hwnd(), c.Hwnd(), d.Hwnd() }), Listed(g_plural.m_list));
    EXPECT_EQ(kNothing, owner.Take());
}

TEST_F(Cooperation, ListingAndUnlisting)
{
    CProbe self, a, b;
    OnPluralMessage(self.Hwnd(), 2, a.Param());
    OnPluralMessage(self.Hwnd(), 2, self.Param());
    OnPluralMessage(self.Hwnd(), 2, b.Param());
    EXPECT_EQ((std::vector<HWND>{ a.Hwnd(), b.Hwnd() }), Listed(g_plural.m_list)) << "never its own window";
    // A copy learns of another from the owner's welcome and from the newcomer itself.
    OnPluralMessage(self.Hwnd(), 2, a.Param());
    OnPluralMessage(self.Hwnd(), 1, b.Param());
    EXPECT_EQ((std::vector<HWND>{ a.Hwnd(), b.Hwnd() }), Listed(g_plural.m_list)) << "listed once";
    OnPluralMessage(self.Hwnd(), 3, (LPARAM)(HWND)0x1234);
    OnPluralMessage(self.Hwnd(), 7, b.Param());
    EXPECT_EQ((std::vector<HWND>{ a.Hwnd(), b.Hwnd() }), Listed(g_plural.m_list));
    OnPluralMessage(self.Hwnd(), 3, a.Param());
    EXPECT_EQ((std::vector<HWND>{ b.Hwnd() }), Listed(g_plural.m_list));
    for (const CProbe* p : { &self, &a, &b })
        EXPECT_EQ(kNothing, p->Take());
}

TEST_F(Cooperation, RelayPassesThePositionOnUnchangedInListOrder)
{
    CProbe a, b;
    g_plural.m_list.AddTail(a.Hwnd());
    g_plural.m_list.AddTail(b.Hwnd());
    RelayMousePos(0x012CFFEC);
    RelayMousePos(0x00100020);
    const std::vector<Posted> expected = { { WM_APP_MOUSEPOS, 0, 0x012CFFEC }, { WM_APP_MOUSEPOS, 0, 0x00100020 } };
    EXPECT_EQ(expected, a.Take());
    EXPECT_EQ(expected, b.Take());
}

TEST_F(Cooperation, LeavingTellsEveryCopyAndTheOwnerHandsTheHookToTheFirst)
{
    CProbe self, a, b;
    const Posted leaving = Plural(3, self);
    const Posted takeOver = { WM_APP_HOOK_TAKEOVER, 0, 0 };
    for (bool bOwner : { true, false }) {
        g_plural.m_list.AddTail(a.Hwnd());
        g_plural.m_list.AddTail(b.Hwnd());
        LeaveInstances(self.Hwnd(), bOwner);
        std::vector<Posted> toFirst = { leaving };
        if (bOwner)
            toFirst.push_back(takeOver);
        EXPECT_EQ(toFirst, a.Take());
        EXPECT_EQ((std::vector<Posted>{ leaving }), b.Take());
        EXPECT_TRUE(g_plural.m_list.IsEmpty());
    }
    LeaveInstances(self.Hwnd(), true);
    EXPECT_EQ(kNothing, self.Take());
}

TEST_F(Cooperation, ValuesThatNameNoOtherWindowAreNeverListedNorWelcomed)
{
    // A hidden top-level window that no message names: a broadcast would reach it.
    HWND hwndBystander = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    CProbe self, a;
    HWND hwndGone = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    DestroyWindow(hwndGone);
    for (WPARAM wParam : { 1, 2 })
        for (LPARAM lParam : { (LPARAM)HWND_BROADCAST, (LPARAM)hwndGone, (LPARAM)0, self.Param(), (LPARAM)0x12345678 })
            OnPluralMessage(self.Hwnd(), wParam, lParam);
    EXPECT_TRUE(g_plural.m_list.IsEmpty());
    // A real newcomer after all that is welcomed as ever.
    OnPluralMessage(self.Hwnd(), 1, a.Param());
    EXPECT_EQ((std::vector<HWND>{ a.Hwnd() }), Listed(g_plural.m_list));
    EXPECT_EQ((std::vector<Posted>{ Plural(2, self) }), a.Take());
    RelayMousePos(0x00100020);
    EXPECT_EQ((std::vector<Posted>{ { WM_APP_MOUSEPOS, 0, 0x00100020 } }), a.Take());
    EXPECT_EQ(kNothing, self.Take());
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, hwndBystander, 0, 0, PM_REMOVE)) << "something was sent to every window";
    DestroyWindow(hwndBystander);
}

TEST_F(Cooperation, TheHookGoesToTheFirstListedCopyThatIsStillThere)
{
    CProbe self, a, b;
    const Posted leaving = Plural(3, self);
    const Posted takeOver = { WM_APP_HOOK_TAKEOVER, 0, 0 };
    // A copy that was killed never announced its end and stays listed first.
    HWND hwndKilled = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    g_plural.m_list.AddTail(hwndKilled);
    DestroyWindow(hwndKilled);
    g_plural.m_list.AddTail(a.Hwnd());
    g_plural.m_list.AddTail(b.Hwnd());
    LeaveInstances(self.Hwnd(), true);
    EXPECT_EQ((std::vector<Posted>{ leaving, takeOver }), a.Take());
    EXPECT_EQ((std::vector<Posted>{ leaving }), b.Take());
    EXPECT_TRUE(g_plural.m_list.IsEmpty());
}
