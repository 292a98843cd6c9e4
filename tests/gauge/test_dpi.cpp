// The one scale between the gauge's 96-DPI units and the pixels of its DPI, at 100, 125, 150,
// 175 and 200 %.
#include <gtest/gtest.h>

#include <windows.h>

#include "gauge/Dpi.h"

TEST(DpiScale, LengthsBecomePixelsRoundedHalfAwayFromZero)
{
    const struct { int nDpi; int nUnits; int nPixels; } rows[] = {
        { 96, 110, 110 }, { 96, -16, -16 }, { 96, 0, 0 },
        // 125 %: 137.5 rounds up, and down below zero, so a disc stays centred.
        { 120, 110, 138 }, { 120, -110, -138 }, { 120, 14, 18 }, { 120, 12, 15 }, { 120, 2, 3 },
        { 120, -2, -3 }, { 120, 16, 20 },
        { 144, 110, 165 }, { 144, 19, 29 }, { 144, -19, -29 }, { 144, 1, 2 }, { 144, 8, 12 },
        // 175 %: 192.5.
        { 168, 110, 193 }, { 168, -110, -193 }, { 168, 16, 28 }, { 168, 4, 7 },
        { 192, 110, 220 }, { 192, -500, -1000 }, { 192, 14, 28 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.nPixels, ToPixels(row.nUnits, row.nDpi)) << row.nUnits << " at " << row.nDpi;
}

TEST(DpiScale, UnroundedLengthsAndTheWayBack)
{
    const struct { int nDpi; double dUnits; double dPixels; } rows[] = {
        { 96, 97.25, 97.25 }, { 120, 110, 137.5 }, { 120, -9, -11.25 }, { 144, 110, 165 },
        { 144, -97, -145.5 }, { 168, 110, 192.5 }, { 192, -0.5, -1 }, { 192, 1280, 2560 },
    };
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(row.dPixels, ToPixelsD(row.dUnits, row.nDpi)) << row.dUnits << " at " << row.nDpi;
        EXPECT_DOUBLE_EQ(row.dUnits, ToUnits(row.dPixels, row.nDpi)) << row.dPixels << " at " << row.nDpi;
    }
    // At 96 DPI a length is exactly itself, however it was computed.
    EXPECT_EQ(0.1 + 0.2, ToPixelsD(0.1 + 0.2, 96));
    EXPECT_EQ(0.1 + 0.2, ToUnits(0.1 + 0.2, 96));
}
