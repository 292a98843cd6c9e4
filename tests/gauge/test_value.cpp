#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "gauge/Value.h"
#include "gauge/View.h"
#include "tests/support/GaugeFixture.h"

namespace {

class ValueText : public GaugeWindowTest {
protected:
    void SetUp() override { ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n")); }

    // Reports the cursor at (dx, dy) from the centre, in client coordinates as the window does.
    void TrackOffset(int dx, int dy)
    {
        const POINT pt = { g_view.m_ptOriginClient.x + dx, g_view.m_ptOriginClient.y + dy };
        TrackCursor(pt, m_hwnd);
    }

    static std::wstring Text()
    {
        wchar_t sz[kcchValueText];
        FormatValue(g_view, g_view.m_dMeasured, sz);
        return sz;
    }

    bool NeedsPaint() { return GetUpdateRect(m_hwnd, NULL, FALSE) != FALSE; }
};

// How the value is read: unit, its decimals, and the direction settings.
struct Reading {
    int nKind;
    int nDecimals;
    double dBase;
    bool bReverse;
    bool bAutomatic;
    int nTurnKind;
};

void Apply(const Reading& r)
{
    CTessmarView& v = g_view;
    v.m_nMeasureKind = r.nKind;
    v.m_nDecimalDegree = v.m_nDecimalRadian = v.m_nDecimalPercent = v.m_nDecimalGrad = r.nDecimals;
    v.m_dBaseAngle = r.dBase;
    v.m_bReverse = r.bReverse;
    v.m_bTurnAutomatic = r.bAutomatic;
    v.m_nTurnKind = r.nTurnKind;
}

const Reading kDeg1 = { 0, 1, 0.0, false, true, 0 };

} // namespace

TEST_F(ValueText, FollowsTheCursorInEveryUnit)
{
    struct Row {
        Reading r;
        int dx, dy;
        const wchar_t* pszText;
    } rows[] = {
        { kDeg1, 0, 0, L"---" },
        { kDeg1, 0, 100, L"90.0" },
        { { 0, 1, 0.0, true, true, 0 }, 0, 100, L"270.0" },
        { { 0, 1, 90.0, false, true, 0 }, 100, 0, L"270.0" },
        { { 0, 1, 90.0, false, true, 0 }, 0, 100, L"0.0" },
        { kDeg1, 97690, 21371, L"12.3" },          // 12.3398 degrees
        { { 0, 0, 0.0, false, true, 0 }, 97690, 21371, L"12" },
        { { 0, 2, 0.0, false, true, 0 }, -100, -100, L"225.00" },
        // Degrees and minutes round to the nearest minute.
        { { 1, 0, 0.0, false, true, 0 }, 97437, 22495, L"13-00" },   // 12.99994
        { { 1, 0, 0.0, false, true, 0 }, 100000, 15, L"0-01" },      // 0.00859, just over half a minute
        { { 1, 0, 0.0, false, true, 0 }, 100000, 13, L"0-00" },      // 0.00745, under half a minute
        { { 1, 0, 0.0, false, true, 0 }, 100000, -9, L"360-00" },    // 359.99484
        { { 1, 0, 0.0, false, true, 0 }, 100, 100, L"45-00" },
        { { 2, 2, 0.0, false, true, 0 }, -100, 0, L"3.14" },
        { { 2, 4, 0.0, false, true, 0 }, 0, 100, L"1.5708" },
        { { 3, 0, 0.0, false, true, 0 }, 0, 100, L"25" },
        { { 3, 2, 0.0, false, true, 0 }, 100000, -175, L"99.97" },   // 359.89973
        // Gradient: rise over ten of run, only within 45 degrees of the base line's axis.
        { { 4, 1, 0.0, false, true, 0 }, 100, 100, L"10.0" },
        { { 4, 1, 0.0, false, true, 0 }, 86603, 50000, L"5.8" },
        { { 4, 1, 0.0, false, true, 0 }, 69466, 71934, L"-" },       // 45.99994
        { { 4, 1, 0.0, false, true, 0 }, -70587, 70834, L"-" },      // 134.89993
        { { 4, 1, 0.0, false, true, 0 }, -100, 100, L"10.0" },
        { { 4, 1, 0.0, false, true, 0 }, -100, 0, L"0.0" },
        { { 4, 1, 0.0, false, true, 0 }, -93969, -34202, L"-3.6" },  // 200.00004
        { { 4, 1, 0.0, false, true, 0 }, 0, 0, L"---" },
        // Direction rules: counter-clockwise, clockwise, fold back at 180.
        { { 0, 1, 0.0, false, false, 0 }, 0, 100, L"270.0" },
        { { 0, 1, 0.0, true, false, 1 }, 0, 100, L"90.0" },
        { { 0, 1, 0.0, false, false, 2 }, 98481, -17365, L"10.0" },  // 350
        // A cursor on the base line reads zero, never a negated zero.
        { { 0, 1, 0.0, false, false, 0 }, 100, 0, L"0.0" },
        { { 0, 1, 0.0, true, true, 0 }, 100, 0, L"0.0" },
        { { 2, 2, 0.0, true, true, 0 }, 100, 0, L"0.00" },
    };
    for (const Row& row : rows) {
        Apply(row.r);
        TrackOffset(row.dx, row.dy);
        EXPECT_EQ(row.pszText, Text()) << "kind " << row.r.nKind << " base " << row.r.dBase << " offset "
                                       << row.dx << "," << row.dy;
    }
}

TEST_F(ValueText, CentreHasNoAngleAndRepaintsOnlyOnChange)
{
    Apply(kDeg1);
    TrackOffset(0, 100);
    EXPECT_EQ(90.0, g_view.m_dMeasured);
    ValidateRect(m_hwnd, NULL);

    TrackOffset(0, 0);
    EXPECT_TRUE(std::isinf(g_view.m_dMeasured));
    EXPECT_TRUE(NeedsPaint());
    ValidateRect(m_hwnd, NULL);

    TrackOffset(0, 0);
    EXPECT_FALSE(NeedsPaint());
    TrackOffset(0, 100);
    EXPECT_TRUE(NeedsPaint());
    ValidateRect(m_hwnd, NULL);
    TrackOffset(0, 50);
    EXPECT_FALSE(NeedsPaint()) << "the same angle from nearer by";
    TrackOffset(1, 100);
    EXPECT_TRUE(NeedsPaint());
}

TEST(AngleToOffset, CountsInTheScalesDirectionFromTheBaseLine)
{
    struct Row {
        int dx, dy;
        double dBase;
        bool bReverse;
        double dAngle;
    } rows[] = {
        { 0, 100, 0.0, false, 90.0 }, { 0, 100, 0.0, true, 270.0 }, { 100, 0, 90.0, false, 270.0 },
        { -100, 0, 0.0, false, 180.0 }, { 0, -100, 270.0, false, 0.0 }, { 100, 100, 45.0, true, 0.0 },
        { 100, -100, 0.0, true, 45.0 },
    };
    for (const Row& row : rows)
        EXPECT_NEAR(row.dAngle, AngleToOffset(row.dx, row.dy, row.dBase, row.bReverse), 1e-9)
            << row.dx << "," << row.dy << " base " << row.dBase;
    EXPECT_TRUE(std::isinf(AngleToOffset(0, 0, 123.0, true)));
}
