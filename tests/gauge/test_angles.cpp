#include <gtest/gtest.h>

#include <cmath>

#include "gauge/Angles.h"
#include "gauge/View.h"

namespace {

struct Rule {
    bool bAutomatic;
    int nTurnKind;
    bool bReverse;
    int nMeasureKind;
};

void UseRule(const Rule& rule)
{
    g_view.m_bTurnAutomatic = rule.bAutomatic;
    g_view.m_nTurnKind = rule.nTurnKind;
    g_view.m_bReverse = rule.bReverse;
    g_view.m_nMeasureKind = rule.nMeasureKind;
}

const Rule kAuto = { true, 0, false, 0 };
const Rule kAutoGradient = { true, 0, false, 4 };
const Rule kFold = { false, 2, false, 0 };
const Rule kFoldGradient = { false, 2, false, 4 };
const Rule kCounterClockwise = { false, 0, false, 0 };
const Rule kClockwiseReversed = { false, 1, true, 0 };

} // namespace

TEST(DisplayAngle, FollowsTheDirectionRule)
{
    struct Row {
        Rule rule;
        double dIn;
        double dOut;
    } rows[] = {
        { kFold, 350, 10 },
        { kCounterClockwise, 350, 10 },
        { kClockwiseReversed, 350, 10 },
        { kAuto, 350, 350 },
        { kAutoGradient, 100, 260 },
        { kAuto, 100, 100 },
        { kFoldGradient, 200, 200 },
        { kFold, 200, 160 },
        { kAuto, -30, 330 },
        { kAuto, 720, 0 },
        { { false, 7, false, 0 }, 30, 330 },
    };
    for (const Row& row : rows) {
        UseRule(row.rule);
        EXPECT_DOUBLE_EQ(row.dOut, DisplayAngle(g_view, row.dIn)) << "in " << row.dIn;
    }
    UseRule(kAuto);
}

TEST(DisplayAngle, IntegerFormNormalisesByRemainder)
{
    UseRule(kAuto);
    const int rows[][2] = { { -10, 350 }, { -360, 0 }, { -361, 359 }, { 720, 0 }, { 359, 359 } };
    for (const auto& row : rows)
        EXPECT_EQ(row[1], DisplayAngleInt(g_view, row[0])) << "in " << row[0];
    UseRule(kFoldGradient);
    EXPECT_EQ(269, DisplayAngleInt(g_view, 269));
    EXPECT_EQ(270, DisplayAngleInt(g_view, 90));
    EXPECT_EQ(90, DisplayAngleInt(g_view, 270));
    UseRule(kAuto);
}

TEST(NormalizeAngle, StepsByWholeTurns)
{
    double d = -0.0;
    NormalizeAngle(d);
    EXPECT_TRUE(d == 0.0 && std::signbit(d));
    const double rows[][2] = { { 360.0, 0.0 }, { -720.5, 359.5 }, { 359.75, 359.75 }, { 1080.25, 0.25 } };
    for (const auto& row : rows) {
        d = row[0];
        NormalizeAngle(d);
        EXPECT_DOUBLE_EQ(row[1], d);
    }
    int a = -1;
    NormalizeDegrees(a);
    EXPECT_EQ(359, a);
    a = 720;
    NormalizeDegrees(a);
    EXPECT_EQ(0, a);
}

TEST(PointAt, PlacesAlongAndBesideTheDirection)
{
    struct Row {
        int d, o;
        bool bFlip;
        double phi;
        LONG x, y;
    } rows[] = {
        { 10, 0, false, 0, 10, 0 },
        { 0, 5, false, 0, 0, 5 },
        { 0, 5, true, 0, 0, -5 },
        { 10, 0, false, kPi / 2, 0, 10 },
        { 10, 3, false, kPi, -10, -3 },
    };
    for (const Row& row : rows) {
        const POINT pt = PointAt(row.d, row.o, row.bFlip, row.phi);
        EXPECT_EQ(row.x, pt.x);
        EXPECT_EQ(row.y, pt.y);
    }
}

TEST(PointAt, RoundsExactHalvesDownAndUpOnlyBeyondTheTolerance)
{
    // Along -90 degrees the side offset lands on x exactly.
    EXPECT_EQ(2, PointAtD(0, 2.5, false, -kPi / 2).x);
    EXPECT_EQ(-3, PointAtD(0, -2.5, false, -kPi / 2).x);
    EXPECT_EQ(3, PointAtD(0, 2.6, false, -kPi / 2).x);
    EXPECT_EQ(2, PointAtD(0, 2.000000000001, false, -kPi / 2).x);
    // 5 cos 60 degrees is 2.5000000000000004: nearest rounding keeps 2, rounding up gives 3.
    EXPECT_EQ(2, PointAt(5, 0, false, kPi / 3).x);
    EXPECT_EQ(3, PointAtUp(5, 0, false, kPi / 3).x);
    EXPECT_EQ(2, PointAtUp(2, 0, false, 0).x);
    const PointF p = PointAtF(0, 2.5, -kPi / 2);
    EXPECT_DOUBLE_EQ(2.5, p.x);
}
