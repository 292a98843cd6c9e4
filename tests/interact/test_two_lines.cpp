#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "interact/TwoLines.h"

namespace {

struct SavedRules {
    SavedRules()
        : nKind(g_view.m_nMeasureKind), bAutomatic(g_view.m_bTurnAutomatic), nTurn(g_view.m_nTurnKind),
          bReverse(g_view.m_bReverse), dMeasured(g_view.m_dMeasured), dBase(g_view.m_dBaseAngle)
    {
    }
    ~SavedRules()
    {
        g_view.m_nMeasureKind = nKind;
        g_view.m_bTurnAutomatic = bAutomatic;
        g_view.m_nTurnKind = nTurn;
        g_view.m_bReverse = bReverse;
        g_view.m_dMeasured = dMeasured;
        g_view.m_dBaseAngle = dBase;
    }
    int nKind;
    bool bAutomatic;
    int nTurn;
    bool bReverse;
    double dMeasured;
    double dBase;
};

// The base line turned toward a cursor reads that cursor as 0 in every unit, under every
// direction rule, reversed or not: a reading a rounding error below 0 (or above it, negated by
// the rule) would show 360.0, 360-00 or 100.
TEST(BaseToCursor, TheCursorsDirectionReadsZeroInEveryUnitAndRule)
{
    const SavedRules saved;
    const POINT offsets[] = {
        { 1, 0 },     { 0, 1 },     { -1, 0 },   { 0, -1 },      { 100, 0 },    { 0, 250 },    { -400, 0 },
        { 0, -3 },    { 1, 1 },     { -1, 1 },   { -7, -7 },     { 3, -4 },     { 1000, 1 },   { 1, 1000 },
        { -999, 2 },  { -2, -999 }, { 517, -3 }, { 1279, 1023 }, { -1279, 1023 }, { 613, 287 }, { -88, -301 },
        { 12, -1100 }, { 37, 41 },  { -640, -1 }, { 301, 299 },  { -1, -1023 },
    };
    const wchar_t* const zeroOf[5] = { L"0.0", L"0-00", L"0.00", L"0", L"0.0" };
    g_view.m_nDecimalDegree = 1;
    g_view.m_nDecimalRadian = 2;
    g_view.m_nDecimalPercent = 0;
    g_view.m_nDecimalGrad = 1;
    for (const POINT& d : offsets) {
        const double dBase = BaseAngleToward(d.x, d.y);
        EXPECT_GE(dBase, 0.0);
        EXPECT_LT(dBase, 360.0);
        double dExact = std::atan2((double)d.y, (double)d.x) * 180.0 / kPi;
        NormalizeAngle(dExact);
        EXPECT_NEAR(dExact, dBase, 1e-9) << d.x << "," << d.y;
        for (bool bReverse : { false, true }) {
            g_view.m_bReverse = bReverse;
            g_view.m_dMeasured = AngleToOffset(d.x, d.y, dBase, bReverse);
            // Automatic, then the three fixed directions.
            for (int nRule = -1; nRule <= 2; nRule++) {
                g_view.m_bTurnAutomatic = nRule < 0;
                g_view.m_nTurnKind = nRule < 0 ? 2 : nRule;
                for (int nKind = 0; nKind < 5; nKind++) {
                    g_view.m_nMeasureKind = nKind;
                    wchar_t sz[kcchValueText];
                    FormatValue(sz);
                    EXPECT_STREQ(zeroOf[nKind], sz) << "offset " << d.x << "," << d.y << " reversed " << bReverse
                                                    << " rule " << nRule << " unit " << nKind;
                }
            }
        }
    }
}

} // namespace
