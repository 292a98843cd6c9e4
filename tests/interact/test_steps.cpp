// The plain computations behind drags, keys and cursors, by tables.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "app/GaugeCommands.h"
#include "app/Keyboard.h"
#include "interact/Drag.h"
#include "interact/HitTest.h"
#include "interact/Keys.h"
#include "res/resource.h"

namespace {

const int kDegrees = 0;
const int kPercent = 3;

// Applies the turns in order from dStart and checks the angle after each.
void ExpectTurns(double dStart, int nStep, int nKind, std::initializer_list<double> expected)
{
    double d = dStart;
    for (double dExpected : expected) {
        const double dBefore = d;
        d = KeyTurnAngle(d, nStep, nKind);
        EXPECT_NEAR(dExpected, d, 1e-9) << "from " << dBefore << " step " << nStep << " kind " << nKind;
    }
}

} // namespace

TEST(KeyTurn, StepsToTheNextMultipleBeyondTheAngle)
{
    ExpectTurns(12.3, 5, kDegrees, { 15, 20, 25 });
    ExpectTurns(12.3, 1, kDegrees, { 13, 14 });
    ExpectTurns(12.3, -1, kDegrees, { 12, 11 });
    ExpectTurns(12.3, -5, kDegrees, { 10, 5, 0 });
    // The percent unit steps by one percent of a turn, whichever step the key asks for.
    ExpectTurns(12.3, 1, kPercent, { 14.4, 18.0, 21.6 });
    ExpectTurns(12.3, 5, kPercent, { 14.4, 18.0 });
    ExpectTurns(12.3, -1, kPercent, { 10.8, 7.2 });
    // Across the zero line, in both directions.
    ExpectTurns(0, -1, kDegrees, { 359, 358 });
    ExpectTurns(0, -5, kDegrees, { 355 });
    ExpectTurns(357.5, 5, kDegrees, { 0, 5 });
    ExpectTurns(359.5, 1, kDegrees, { 0 });
    ExpectTurns(0, -1, kPercent, { 356.4 });
}

TEST(Snap, RoundsToFiveDegreesOrOnePercentAfterNormalising)
{
    const struct { double dAngle; int nKind; double dSnapped; } rows[] = {
        { 12.3, kDegrees, 10 }, { 12.5, kDegrees, 15 }, { 2.4, kDegrees, 0 },
        { -3, kDegrees, 355 }, { -359, kDegrees, 0 }, { 400, kDegrees, 40 },
        // Not normalised again: the icon index brings 360 back to 0 later.
        { 358, kDegrees, 360 }, { 357.4, kDegrees, 355 },
        { 12.3, kPercent, 10.8 }, { 16.2, kPercent, 18.0 }, { 358.3, kPercent, 360 },
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.dSnapped, SnapAngle(row.dAngle, row.nKind), 1e-9) << row.dAngle << " kind " << row.nKind;
}

TEST(ResizeStep, TheScaleTurnsToTheCursorsSideOfTheBaseLine)
{
    // (u, w): along and across the base line, w positive on its clockwise side.
    const struct { int nShape; double u, w; bool bReverse; int nAway; } rows[] = {
        { 180, 50, 30, false, 0 }, { 180, -50, 30, false, 0 }, { 180, 50, -30, true, 0 },
        { 180, -50, -30, true, 0 }, { 180, 50, 0, false, 0 },
        // The quarter moves beyond the 90-degree line when the cursor is behind the centre.
        { 90, 50, 30, false, 0 }, { 90, -50, 30, false, 90 }, { 90, 50, -30, true, 0 },
        { 90, -50, -30, true, 90 }, { 90, 0, 30, false, 0 },
        // The full circle's square stands opposite: the reverse rule is turned round.
        { 360, 50, 30, true, 0 }, { 360, -50, -30, false, 0 }, { 360, 50, 0, true, 0 },
    };
    for (const auto& row : rows) {
        const ResizeSide side = ResizeSideFor(row.nShape, { row.u, row.w });
        const std::string strCase = std::to_string(row.nShape) + " at (" + std::to_string(row.u) + ", "
                                    + std::to_string(row.w) + ")";
        EXPECT_EQ(row.bReverse, side.bReverse) << strCase;
        EXPECT_EQ(row.nAway, side.nAway) << strCase;
    }
}

TEST(ResizeStep, RadiusFollowsTheCursorButNotBelowTheShapesMinimum)
{
    const struct { double dDistance, dAnchor; int nShape, nRadius; } rows[] = {
        { 100, 13, 180, 113 }, { 100.4, 0, 180, 100 }, { 100.5, 0, 180, 101 }, { 99.6, -0.2, 180, 99 },
        // Dragged onto the centre.
        { 0, 13, 180, 50 }, { 0, 13, 90, 68 }, { 0, 13, 360, 74 }, { 60, -20, 180, 50 },
        { 900, 13, 180, 913 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.nRadius, ResizeRadius(row.dDistance, row.dAnchor, row.nShape))
            << row.dDistance << " + " << row.dAnchor << " shape " << row.nShape;
}

TEST(BaseFrame, SplitsAVectorAlongAndAcrossTheBaseLine)
{
    const struct { int dx, dy; double dBase, u, w; } rows[] = {
        { 10, 0, 0, 10, 0 }, { 0, 10, 0, 0, 10 }, { 0, 10, 90, 10, 0 }, { 10, 0, 90, 0, -10 },
        { -10, 0, 180, 10, 0 }, { 0, -10, 270, 10, 0 }, { 10, 0, 270, 0, 10 },
    };
    for (const auto& row : rows) {
        const BaseVector v = ToBaseFrame(row.dx, row.dy, row.dBase);
        EXPECT_NEAR(row.u, v.u, 1e-9) << row.dx << "," << row.dy << " base " << row.dBase;
        EXPECT_NEAR(row.w, v.w, 1e-9) << row.dx << "," << row.dy << " base " << row.dBase;
    }
}

TEST(SizeCursor, ShowsTheDoubleArrowAlongTheLineToTheCentre)
{
    const double kRad = 3.141592653589793 / 180.0;
    auto at = [kRad](double dDegrees) {
        return SizeCursorIndex((int)std::lround(1000 * std::cos(dDegrees * kRad)),
                               (int)std::lround(1000 * std::sin(dDegrees * kRad)));
    };
    const struct { double dDirection; int nIndex; } rows[] = {
        { 0, 0 }, { 30, 1 }, { 45, 2 }, { 67.5, 3 }, { 90, 4 }, { 100, 4 }, { 112.5, 5 },
        { 135, 6 }, { 157.5, 7 }, { 170, 0 }, { 180, 0 }, { 200, 1 }, { 270, 4 }, { 315, 6 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.nIndex, at(row.dDirection)) << row.dDirection << " degrees";
    // tan(11.25 degrees) = 0.19891: each boundary belongs to the higher index.
    EXPECT_EQ(0, SizeCursorIndex(1000, 198));
    EXPECT_EQ(1, SizeCursorIndex(1000, 199));
    EXPECT_EQ(0, SizeCursorIndex(1000, -198));
    EXPECT_EQ(7, SizeCursorIndex(1000, -199));
    EXPECT_EQ(0, SizeCursorIndex(0, 0));
}

TEST(KeyTable, CtrlIsLookedAtBeforeShift)
{
    struct Row {
        WPARAM vk;
        bool bCtrl, bShift;
        KeyAction::Kind kind;
        int dx, dy, nStep;
    } rows[] = {
        { VK_ESCAPE, false, false, KeyAction::Close, 0, 0, 0 },
        { VK_ESCAPE, true, true, KeyAction::Close, 0, 0, 0 },
        { VK_LEFT, false, false, KeyAction::Move, -1, 0, 0 },
        { VK_RIGHT, false, false, KeyAction::Move, 1, 0, 0 },
        { VK_UP, false, false, KeyAction::Move, 0, -1, 0 },
        { VK_DOWN, false, false, KeyAction::Move, 0, 1, 0 },
        { VK_LEFT, true, false, KeyAction::Rotate, 0, 0, -1 },
        { VK_RIGHT, true, false, KeyAction::Rotate, 0, 0, 1 },
        { VK_LEFT, true, true, KeyAction::Rotate, 0, 0, -5 },
        { VK_RIGHT, true, true, KeyAction::Rotate, 0, 0, 5 },
        { VK_LEFT, false, true, KeyAction::Nothing, 0, 0, 0 },
        { VK_RIGHT, false, true, KeyAction::Nothing, 0, 0, 0 },
        { VK_UP, false, true, KeyAction::Nothing, 0, 0, 0 },
        { VK_UP, true, false, KeyAction::Nothing, 0, 0, 0 },
        { VK_DOWN, true, true, KeyAction::Nothing, 0, 0, 0 },
        { 'A', false, false, KeyAction::NotBound, 0, 0, 0 },
        { VK_RETURN, true, false, KeyAction::NotBound, 0, 0, 0 },
    };
    for (const Row& row : rows) {
        const KeyAction a = KeyActionFor(row.vk, row.bCtrl, row.bShift);
        const std::string strCase = "key " + std::to_string(row.vk) + (row.bCtrl ? " ctrl" : "")
                                    + (row.bShift ? " shift" : "");
        EXPECT_EQ(row.kind, a.kind) << strCase;
        if (a.kind == KeyAction::Move) {
            EXPECT_EQ(row.dx, a.dx) << strCase;
            EXPECT_EQ(row.dy, a.dy) << strCase;
        }
        if (a.kind == KeyAction::Rotate) {
            EXPECT_EQ(row.nStep, a.nStep) << strCase;
        }
    }
}

TEST(BaseDirections, CommandsAndExactAngles)
{
    const struct { WORD wId; double dAngle; } rows[] = {
        { ID_BASE_RIGHT, 0 }, { ID_BASE_DOWN, 90 }, { ID_BASE_LEFT, 180 }, { ID_BASE_UP, 270 },
    };
    for (const auto& row : rows) {
        double d = -1;
        EXPECT_TRUE(BaseAngleOfCommand(row.wId, d));
        EXPECT_EQ(row.dAngle, d);
        EXPECT_EQ(row.wId, CommandOfBaseAngle(row.dAngle));
    }
    double d = -1;
    EXPECT_FALSE(BaseAngleOfCommand(ID_REVERSE, d));
    for (double dOther : { 269.9, 270.000001, 360.0, -0.5, 45.0 })
        EXPECT_EQ(0, CommandOfBaseAngle(dOther)) << dOther;
}
