#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/Value.h"
#include "gauge/Settings.h"
#include "interact/TwoLines.h"

namespace {

// The base line turned toward a cursor reads that cursor as 0 in every unit, under every
// direction rule, reversed or not: a reading a rounding error below 0 (or above it, negated by
// the rule) would show 360.0, 360-00 or 100.
TEST(BaseToCursor, TheCursorsDirectionReadsZeroInEveryUnitAndRule)
{
    CGaugeSettings st;
    const POINT offsets[] = {
        { 1, 0 },     { 0, 1 },     { -1, 0 },   { 0, -1 },      { 100, 0 },    { 0, 250 },    { -400, 0 },
        { 0, -3 },    { 1, 1 },     { -1, 1 },   { -7, -7 },     { 3, -4 },     { 1000, 1 },   { 1, 1000 },
        { -999, 2 },  { -2, -999 }, { 517, -3 }, { 1279, 1023 }, { -1279, 1023 }, { 613, 287 }, { -88, -301 },
        { 12, -1100 }, { 37, 41 },  { -640, -1 }, { 301, 299 },  { -1, -1023 },
    };
    const wchar_t* const zeroOf[5] = { L"0.0", L"0-00", L"0.00", L"0", L"0.0" };
    st.m_nDecimalDegree = 1;
    st.m_nDecimalRadian = 2;
    st.m_nDecimalPercent = 0;
    st.m_nDecimalGrad = 1;
    for (const POINT& d : offsets) {
        const double dBase = BaseAngleToward(d.x, d.y);
        EXPECT_GE(dBase, 0.0);
        EXPECT_LT(dBase, 360.0);
        double dExact = std::atan2((double)d.y, (double)d.x) * 180.0 / kPi;
        NormalizeAngle(dExact);
        EXPECT_NEAR(dExact, dBase, 1e-9) << d.x << "," << d.y;
        for (bool bReverse : { false, true }) {
            st.m_bReverse = bReverse;
            const double dMeasured = AngleToOffset(d.x, d.y, dBase, bReverse);
            // Automatic, then the three fixed directions.
            for (int nRule = -1; nRule <= 2; nRule++) {
                st.m_bTurnAutomatic = nRule < 0;
                st.m_nTurnKind = nRule < 0 ? 2 : nRule;
                for (int nKind = 0; nKind < 5; nKind++) {
                    st.m_nMeasureKind = nKind;
                    wchar_t sz[kcchValueText];
                    FormatValue(st, dMeasured, sz);
                    EXPECT_STREQ(zeroOf[nKind], sz) << "offset " << d.x << "," << d.y << " reversed " << bReverse
                                                    << " rule " << nRule << " unit " << nKind;
                }
            }
        }
    }
}

} // namespace
