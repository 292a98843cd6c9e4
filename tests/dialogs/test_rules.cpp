/*
 * Checks the plain rules behind the settings dialog, as functions of values alone, with no window
 * or gauge open. Tests walk tables of inputs and expected results, or call the rule directly. The
 * tables hold out-of-range values too, so the fallbacks are fixed as firmly as the normal cases.
 * The loops use EXPECT and stream the row's inputs, so one bad row is named and the rest still
 * run.
 */
#include <gtest/gtest.h>

#include "dialogs/SetteiRules.h"

TEST(SetteiRules, MarginNeedsAStraightEdgeThatIsNotKeyedOut)
{
    // Mode 2 counts only together with bLayered: shape 180 in mode 2 is disabled when layered but
    // enabled when not. Shape 360 is disabled in either case.
    const struct {
        int nShape;
        bool bLayered;
        int nMode;
        bool bEnabled;
    } rows[] = {
        { 180, true, 0, true },  { 90, true, 1, true },    { 360, true, 0, false },
        { 180, true, 2, false }, { 180, false, 2, true },  { 360, false, 2, false },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.bEnabled, MarginEnabled(row.nShape, row.bLayered, row.nMode))
            << row.nShape << " " << row.bLayered << " " << row.nMode;
}

TEST(SetteiRules, SmoothingNeedsGdiplusAndAnOpaqueBackground)
{
    // Smoothing values 0 and 1 both leave the box enabled; 2 disables it whatever the mode.
    const struct {
        int nNoSmoothing;
        bool bLayered;
        int nMode;
        bool bEnabled;
    } rows[] = {
        { 0, true, 0, true },  { 1, true, 1, true },  { 2, true, 0, false },
        { 0, true, 2, false }, { 1, false, 2, true }, { 2, false, 0, false },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.bEnabled, SmoothingEnabled(row.nNoSmoothing, row.bLayered, row.nMode))
            << row.nNoSmoothing << " " << row.bLayered << " " << row.nMode;
}

TEST(SetteiRules, OpacityNeedsATransparencyMode)
{
    EXPECT_FALSE(AlphaEnabled(true, 0));
    EXPECT_TRUE(AlphaEnabled(true, 1));
    EXPECT_TRUE(AlphaEnabled(true, 2));
    EXPECT_FALSE(AlphaEnabled(false, 1));
}

TEST(SetteiRules, DecimalsPerUnit)
{
    // Units outside the list, 7 and -1, get 3 entries like unit 0. Only unit 1 has none.
    const int counts[][2] = { { 0, 3 }, { 1, 0 }, { 2, 5 }, { 3, 3 }, { 4, 3 }, { 7, 3 }, { -1, 3 } };
    for (const auto& row : counts) {
        EXPECT_EQ(row[1], DecimalItemCount(row[0])) << row[0];
        EXPECT_EQ(row[0] != 1, DecimalsEnabled(row[0])) << row[0];
    }
    // Unit, list index taken unsigned (no selection is CB_ERR), stored decimals.
    const struct {
        int nUnit;
        UINT s;
        int nDecimals;
    } stores[] = {
        { 0, 2, 2 }, { 0, 3, 1 }, { 0, (UINT)-1, 1 }, { 2, 4, 4 }, { 2, 5, 2 }, { 2, (UINT)-1, 2 },
        { 3, 1, 1 }, { 3, 5, 0 }, { 4, 2, 2 }, { 4, (UINT)-1, 0 },
    };
    // An index inside the unit's list is stored as it is; one past the end gives the unit's own
    // fallback: 1 for unit 0, 2 for unit 2, 0 for units 3 and 4. Unsigned, -1 is also past the
    // end.
    for (const auto& row : stores)
        EXPECT_EQ(row.nDecimals, DecimalFromIndex(row.nUnit, row.s)) << row.nUnit << " " << row.s;
}

TEST(SetteiRules, UnitAndShapeFromTheirControls)
{
    const LRESULT kinds[][2] = { { 0, 0 }, { 4, 4 }, { 5, 0 }, { -1, 0 } };
    for (const auto& row : kinds)
        EXPECT_EQ(row[1], MeasureKindFromIndex(row[0])) << row[0];
    EXPECT_EQ(90, ShapeOfButton(1031));
    EXPECT_EQ(180, ShapeOfButton(1032));
    EXPECT_EQ(360, ShapeOfButton(1033));
    // An unknown shape such as 45 falls back to the button for 180.
    const int buttons[][2] = { { 90, 1031 }, { 180, 1032 }, { 360, 1033 }, { 45, 1032 } };
    for (const auto& row : buttons)
        EXPECT_EQ(row[1], ShapeButtonOf(row[0])) << row[0];
}

TEST(SetteiRules, OpacityFromTheTrackbarAndAsPercent)
{
    // Positions outside 0 to 255 become 255, fully opaque.
    const LRESULT positions[][2] = { { 0, 0 }, { 128, 128 }, { 255, 255 }, { 256, 255 }, { -1, 255 } };
    for (const auto& row : positions)
        EXPECT_EQ(row[1], AlphaFromPosition(row[0])) << row[0];
    // The percent is cut off, not rounded: 254 * 100 / 255 is 99.6 and gives 99.
    const int percents[][2] = { { 255, 100 }, { 128, 50 }, { 26, 10 }, { 0, 0 }, { 254, 99 }, { 3, 1 } };
    for (const auto& row : percents)
        EXPECT_EQ(row[1], AlphaPercent(row[0])) << row[0];
}
